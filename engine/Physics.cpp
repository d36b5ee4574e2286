// Physics on Box2D. Objects stay the source of truth for transforms and flags; Sync() mirrors
// them into Box2D by comparing cached state, so a frame with nothing changed costs only the
// comparisons. Contact begins are found after each step by comparing the touching pairs with
// those of the step before, which keeps every callback out of Box2D's locked world.
#include "engine/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/Components.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace eng {

namespace {
struct Core;
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

struct Body::Impl {
  Core* core = nullptr;
  Body* body = nullptr;
  Object* object = nullptr;
  b2Body* b = nullptr;
  Vec2 pos{};     // object world transform last pushed to or read back from Box2D
  float rot = 0;
  BodyType type = BodyType::Dynamic;
  float mass = 1, gravityScale = 1, drag = 0;
  bool bullet = false, shown = true, massDirty = true, fixedRotation = false;
};

// The physics module's side of a Body: its link into Box2D and what code set on it since
// the last sync or step.
struct BodyAccess {
  using Impl = Body::Impl;
  static Impl*& Link(Body& b) { return b.impl; }
  static std::optional<Vec2> TakeVelocity(Body& b) {
    if (!b.velocityDirty) return std::nullopt;
    b.velocityDirty = false;
    return b.pendingVelocity;
  }
  static Vec2 TakeForce(Body& b) { return std::exchange(b.pendingForce, Vec2{}); }
};
using BodyImpl = BodyAccess::Impl;

namespace {

// A NaN or infinite transform would poison Box2D's broad phase; such values are not pushed.
bool Finite(Vec2 p, float r) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(r); }

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); }

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

struct ColliderEntry {
  std::uint64_t id = 0;  // creation order; names the collider in contact pairs
  BoxCollider* collider = nullptr;
  Object* object = nullptr;
  ObjectId objectId{};
  b2Fixture* fixture = nullptr;
  b2Body* attached = nullptr;  // the body the fixture lives on
  b2Body* implicit = nullptr;  // own static body when no Body is at or above the object
  bool flat = false;           // checked, and too thin to build
  Vec2 implicitPos{};
  float implicitRot = 0;
  b2Vec2 corners[4];           // the built shape, in the attached body's frame
  std::vector<float> signature;  // box and transform chain the shape was last checked for
  BodyImpl* signatureBody = nullptr;
  std::uint64_t stamp = 0;
};

// One walk up from a collider's object: whether it is shown, the nearest Body, and a
// signature of everything its world shape depends on, so an unchanged collider is skipped
// without any transform arithmetic. A chain too deep to record gives n = 0 (always checked).
constexpr std::size_t kSignatureMax = 64;
struct Chain {
  bool shown = true;
  Body* body = nullptr;
  std::size_t n = 0;
};

Chain Walk(const Object& o, const BoxCollider& c, float* out) {
  Chain r;
  std::size_t n = 0;
  out[n++] = c.size.x;
  out[n++] = c.size.y;
  out[n++] = c.offset.x;
  out[n++] = c.offset.y;
  for (const Object* p = &o; p; p = p->Parent()) {
    if (!p->ActiveSelf()) {
      r.shown = false;
      return r;
    }
    if (!r.body) r.body = p->GetBody();
    if (n + 5 <= kSignatureMax) {
      Vec2 lp = p->LocalPosition();
      Vec3 ls = p->LocalScale();
      out[n++] = lp.x;
      out[n++] = lp.y;
      out[n++] = ls.x;
      out[n++] = ls.y;
      out[n++] = p->LocalRotation();
    } else {
      n = kSignatureMax + 1;
    }
  }
  r.n = n <= kSignatureMax ? n : 0;
  return r;
}

using Pair = std::pair<std::uint64_t, std::uint64_t>;

struct Core {
  explicit Core(World& w) : world(w), b2(b2Vec2(w.Gravity().x, w.Gravity().y)) { b2.SetAllowSleeping(false); }

  ~Core() {
    // Components may outlive the physics (world teardown order); cut their links.
    for (BodyImpl* bi : bodies) {
      BodyAccess::Link(*bi->body) = nullptr;
      delete bi;
    }
  }

  World& world;
  // A sleeping body is skipped by Box2D's contact update against static ones, so a
  // collider moved onto a resting body would never report; nothing sleeps here.
  b2World b2;
  std::vector<BodyImpl*> bodies;
  std::unordered_map<BoxCollider*, ColliderEntry> colliders;
  std::set<Pair> touching;         // pairs touching after the last step
  std::vector<ContactEvent> events;
  std::uint64_t nextId = 1, stamp = 0;
  std::vector<ColliderEntry*> order, lastOrder;  // entries in the order the last sync met them
  std::size_t cursor = 0;
  bool orderStale = true;

  // --- bodies -----------------------------------------------------------------------

  void ApplyMass(BodyImpl& bi) {
    bi.massDirty = false;
    if (bi.type != BodyType::Dynamic) return;
    // Inertia of the box around every collider on the body (a unit box without any).
    float w = 1, h = 1;
    if (bi.b->GetFixtureList()) {
      b2Vec2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
      for (b2Fixture* f = bi.b->GetFixtureList(); f; f = f->GetNext()) {
        auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
        for (int i = 0; i < poly->m_count; ++i) {
          lo = b2Min(lo, poly->m_vertices[i]);
          hi = b2Max(hi, poly->m_vertices[i]);
        }
      }
      w = std::max(hi.x - lo.x, 0.01f);
      h = std::max(hi.y - lo.y, 0.01f);
    }
    b2MassData md;
    md.mass = bi.mass > 0 ? bi.mass : 1;
    md.center.SetZero();
    md.I = md.mass * (w * w + h * h) / 12.0f;
    bi.b->SetMassData(&md);
  }

  void SyncBody(Object& o, Body& body) {
    bool shown = o.ActiveInHierarchy();
    Vec2 pos = o.Position();
    float rot = o.Rotation();
    BodyImpl* bi = BodyAccess::Link(body);
    if (!bi) {
      bi = new BodyImpl;
      bi->core = this;
      bi->body = &body;
      bi->object = &o;
      b2BodyDef def;
      def.type = ToB2(body.type);
      if (!Finite(pos, rot)) pos = {}, rot = 0;
      def.position.Set(pos.x, pos.y);
      def.angle = rot * kDegToRad;
      def.gravityScale = body.gravityScale;
      def.linearDamping = body.drag;
      def.bullet = body.bullet;
      def.fixedRotation = body.fixedRotation;
      def.enabled = shown;
      def.userData.pointer = reinterpret_cast<std::uintptr_t>(bi);
      bi->b = b2.CreateBody(&def);
      bi->pos = pos;
      bi->rot = rot;
      bi->type = body.type;
      bi->mass = body.mass;
      bi->gravityScale = body.gravityScale;
      bi->drag = body.drag;
      bi->bullet = body.bullet;
      bi->fixedRotation = body.fixedRotation;
      bi->shown = shown;
      BodyAccess::Link(body) = bi;
      bodies.push_back(bi);
    } else {
      if (body.type != bi->type) {
        bi->type = body.type;
        bi->b->SetType(ToB2(body.type));
        bi->massDirty = true;
      }
      if (shown != bi->shown) {
        bi->shown = shown;
        bi->b->SetEnabled(shown);
      }
      if ((!(pos == bi->pos) || rot != bi->rot) && Finite(pos, rot)) {
        bi->pos = pos;
        bi->rot = rot;
        bi->b->SetTransform(b2Vec2(pos.x, pos.y), rot * kDegToRad);
      }
      if (body.gravityScale != bi->gravityScale) bi->b->SetGravityScale(bi->gravityScale = body.gravityScale);
      if (body.drag != bi->drag) bi->b->SetLinearDamping(bi->drag = body.drag);
      if (body.bullet != bi->bullet) bi->b->SetBullet(bi->bullet = body.bullet);
      if (body.fixedRotation != bi->fixedRotation) {
        bi->b->SetFixedRotation(bi->fixedRotation = body.fixedRotation);
        bi->massDirty = true;  // Box2D resets the mass data
      }
      if (body.mass != bi->mass) {
        bi->mass = body.mass;
        bi->massDirty = true;
      }
    }
    if (auto v = BodyAccess::TakeVelocity(body)) bi->b->SetLinearVelocity(b2Vec2(v->x, v->y));
  }

  void DropPairsOf(std::uint64_t id) {
    for (auto it = touching.begin(); it != touching.end();)
      it = (it->first == id || it->second == id) ? touching.erase(it) : std::next(it);
  }

  // Destroying a Box2D body takes its fixtures with it; the colliders on it re-attach at
  // the next sync (to an implicit body if nothing else is above them).
  void DestroyB2Body(b2Body* b) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      auto* e = reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
      if (!e) continue;
      DropPairsOf(e->id);
      e->fixture = nullptr;
      e->attached = nullptr;
      if (e->implicit == b) e->implicit = nullptr;
    }
    b2.DestroyBody(b);
  }

  void DropBody(BodyImpl* bi) {
    DestroyB2Body(bi->b);
    bodies.erase(std::remove(bodies.begin(), bodies.end(), bi), bodies.end());
    BodyAccess::Link(*bi->body) = nullptr;
    delete bi;
  }

  // --- colliders --------------------------------------------------------------------

  void RemoveFixture(ColliderEntry& e, bool keepPairs) {
    if (e.fixture) {
      b2Body* b = e.attached;
      b->DestroyFixture(e.fixture);
      e.fixture = nullptr;
      if (b->GetType() == b2_dynamicBody) {
        auto* bi = reinterpret_cast<BodyImpl*>(b->GetUserData().pointer);
        if (bi) bi->massDirty = true;
      }
    }
    e.attached = nullptr;
    if (!keepPairs) DropPairsOf(e.id);
  }

  void RemoveEntry(ColliderEntry& e) {
    RemoveFixture(e, false);
    if (e.implicit) b2.DestroyBody(e.implicit);
    e.implicit = nullptr;
  }

  // The entry of a collider: most syncs meet the colliders in the order of the last one.
  ColliderEntry& EntryFor(Object& o, BoxCollider& c, bool& fresh) {
    fresh = false;
    if (!orderStale && cursor < lastOrder.size() && lastOrder[cursor]->collider == &c &&
        lastOrder[cursor]->object == &o)
      return *lastOrder[cursor++];
    auto [it, inserted] = colliders.try_emplace(&c);
    fresh = inserted;
    return it->second;
  }

  void SyncCollider(Object& o, BoxCollider& c) {
    bool fresh;
    ColliderEntry& e = EntryFor(o, c, fresh);
    order.push_back(&e);
    if (!fresh && !(e.objectId == o.Id())) {
      // A collider freed without Forget and its address reused: start over.
      RemoveEntry(e);
      e = ColliderEntry{};
      fresh = true;
    }
    if (fresh) {
      e.id = nextId++;
      e.collider = &c;
      e.object = &o;
      e.objectId = o.Id();
    }
    e.stamp = stamp;

    float sig[kSignatureMax];
    Chain chain = c.enabled ? Walk(o, c, sig) : Chain{false, nullptr, 0};
    if (!chain.shown) {
      RemoveFixture(e, false);
      e.flat = false;
      return;
    }
    BodyImpl* bi = chain.body ? BodyAccess::Link(*chain.body) : nullptr;
    const std::size_t n = chain.n;
    if ((e.fixture || e.flat) && n && bi == e.signatureBody && n == e.signature.size() &&
        std::memcmp(sig, e.signature.data(), n * sizeof(float)) == 0) {
      if (e.fixture && e.fixture->IsSensor() != c.isTrigger) e.fixture->SetSensor(c.isTrigger);
      return;
    }
    e.signatureBody = bi;
    e.signature.assign(sig, sig + n);
    e.flat = false;
    b2Body* target;
    Vec2 refPos;
    float refRot;
    if (bi) {
      if (e.implicit) {
        RemoveFixture(e, true);
        b2.DestroyBody(e.implicit);
        e.implicit = nullptr;
      }
      target = bi->b;
      refPos = bi->pos;
      refRot = bi->rot;
    } else {
      refPos = o.Position();
      refRot = o.Rotation();
      if (!Finite(refPos, refRot)) {
        RemoveFixture(e, false);
        e.flat = false;
        return;
      }
      if (!e.implicit) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(refPos.x, refPos.y);
        def.angle = refRot * kDegToRad;
        e.implicit = b2.CreateBody(&def);
        e.implicitPos = refPos;
        e.implicitRot = refRot;
      } else if (!(refPos == e.implicitPos) || refRot != e.implicitRot) {
        e.implicit->SetTransform(b2Vec2(refPos.x, refPos.y), refRot * kDegToRad);
        e.implicitPos = refPos;
        e.implicitRot = refRot;
      }
      target = e.implicit;
    }

    // The box's corners through the object's full transform (parent scale, mirroring and
    // rotation), then into the frame of the body it rides on.
    Vec2 h = c.size * 0.5f;
    const Vec2 local[4] = {{c.offset.x - h.x, c.offset.y - h.y}, {c.offset.x + h.x, c.offset.y - h.y},
                           {c.offset.x + h.x, c.offset.y + h.y}, {c.offset.x - h.x, c.offset.y + h.y}};
    float cs = std::cos(-refRot * kDegToRad), sn = std::sin(-refRot * kDegToRad);
    b2Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
      Vec2 w = o.LocalToWorld(local[i]) - refPos;
      corners[i].Set(cs * w.x - sn * w.y, sn * w.x + cs * w.y);
    }

    if (e.fixture && e.attached == target) {
      bool same = true;
      for (int i = 0; i < 4 && same; ++i)
        same = Near(corners[i].x, e.corners[i].x) && Near(corners[i].y, e.corners[i].y);
      if (same) {
        if (e.fixture->IsSensor() != c.isTrigger) e.fixture->SetSensor(c.isTrigger);
        return;
      }
    }
    // A reshape keeps the touching pairs, so a collider whose scale is animated does not
    // report a new begin every step.
    RemoveFixture(e, true);
    for (int i = 0; i < 4; ++i) e.corners[i] = corners[i];

    b2Vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
    float area = b2Cross(ex, ey);
    if (ex.Length() < b2_linearSlop || ey.Length() < b2_linearSlop || std::fabs(area) < b2_linearSlop * b2_linearSlop ||
        !std::isfinite(area)) {
      DropPairsOf(e.id);  // a flattened box (scale 0) covers nothing
      e.flat = true;
      return;
    }
    b2Vec2 ccw[4];
    for (int i = 0; i < 4; ++i) ccw[i] = area > 0 ? corners[i] : corners[3 - i];  // mirrored
    b2PolygonShape shape;
    shape.Set(ccw, 4);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 0;
    fd.isSensor = c.isTrigger;
    fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&e);
    e.fixture = target->CreateFixture(&fd);
    e.attached = target;
    if (bi) bi->massDirty = true;
  }

  void Sync() {
    ++stamp;
    std::vector<Object*> objs = world.Objects();
    for (Object* o : objs)
      if (Body* b = o->GetBody()) SyncBody(*o, *b);
    order.clear();
    cursor = 0;
    for (Object* o : objs)
      if (BoxCollider* c = o->GetCollider()) SyncCollider(*o, *c);
    lastOrder.swap(order);
    orderStale = false;
    if (lastOrder.size() != colliders.size()) {
      for (auto it = colliders.begin(); it != colliders.end();) {
        if (it->second.stamp != stamp) {
          RemoveEntry(it->second);
          it = colliders.erase(it);
          orderStale = true;
        } else {
          ++it;
        }
      }
    }
    for (BodyImpl* bi : bodies)
      if (bi->massDirty) ApplyMass(*bi);
  }

  // --- stepping ---------------------------------------------------------------------

  void Step(double dt) {
    Vec2 g = world.Gravity();
    b2.SetGravity(b2Vec2(g.x, g.y));
    for (BodyImpl* bi : bodies) {
      Body& body = *bi->body;
      const Vec2 f = BodyAccess::TakeForce(body);
      if (f == Vec2{}) continue;
      // Box2D integrates v += dt * F / m once and clears the force after the step.
      bi->b->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    }
    if (Moving() || b2.GetContactCount() > 0) {
      b2.Step(float(dt), 8, 3);
    } else {
      // Only a dynamic body touches, and nothing else moves: the step would only pair up
      // the proxies moved since the last one (static pairs make no contact). Doing just that
      // keeps Box2D's list of moved proxies from growing.
      const_cast<b2ContactManager&>(b2.GetContactManager()).FindNewContacts();
    }
    for (BodyImpl* bi : bodies) {
      if (bi->type == BodyType::Static || !bi->shown) continue;
      const b2Vec2& p = bi->b->GetPosition();
      bi->object->SetPosition({p.x, p.y});
      bi->object->SetRotation(bi->b->GetAngle() * kRadToDeg);
      bi->pos = bi->object->Position();
      bi->rot = bi->object->Rotation();
    }
    CollectBegins();
  }

  // A shown dynamic body, or a shown kinematic one with a velocity.
  bool Moving() const {
    for (const BodyImpl* bi : bodies) {
      if (!bi->shown || bi->type == BodyType::Static) continue;
      if (bi->type == BodyType::Dynamic) return true;
      const b2Vec2 v = bi->b->GetLinearVelocity();
      if (v.x != 0 || v.y != 0 || bi->b->GetAngularVelocity() != 0) return true;
    }
    return false;
  }

  void CollectBegins() {
    // Box2D puts new contacts at the head of its list: walk it backwards for creation order.
    std::vector<b2Contact*> list;
    for (b2Contact* c = b2.GetContactList(); c; c = c->GetNext()) list.push_back(c);
    std::set<Pair> now;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      b2Contact* c = *it;
      if (!c->IsTouching()) continue;
      auto* a = reinterpret_cast<ColliderEntry*>(c->GetFixtureA()->GetUserData().pointer);
      auto* b = reinterpret_cast<ColliderEntry*>(c->GetFixtureB()->GetUserData().pointer);
      if (!a || !b) continue;
      if (a->id > b->id) std::swap(a, b);
      Pair key{a->id, b->id};
      if (!now.insert(key).second || touching.count(key)) continue;
      ContactEvent ev;
      ev.colliderA = a->objectId;
      ev.colliderB = b->objectId;
      ev.bodyA = BodyObject(*a);
      ev.bodyB = BodyObject(*b);
      ev.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
      events.push_back(ev);
    }
    touching = std::move(now);
  }

  static ObjectId BodyObject(const ColliderEntry& e) {
    if (e.attached && e.attached != e.implicit)
      if (auto* bi = reinterpret_cast<BodyImpl*>(e.attached->GetUserData().pointer)) return bi->object->Id();
    return e.objectId;
  }

  // --- queries ----------------------------------------------------------------------

  BoxCollider* OverlapPoint(Vec2 p) {
    struct Hits : b2QueryCallback {
      b2Vec2 point;
      std::vector<ColliderEntry*> found;
      bool ReportFixture(b2Fixture* f) override {
        if (f->TestPoint(point))
          if (auto* e = reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer)) found.push_back(e);
        return true;
      }
    } hits;
    hits.point.Set(p.x, p.y);
    b2AABB box;
    box.lowerBound.Set(p.x - 1e-4f, p.y - 1e-4f);
    box.upperBound.Set(p.x + 1e-4f, p.y + 1e-4f);
    b2.QueryAABB(&hits, box);

    // Drawn on top wins: the nearest sprite at or above the collider decides (sorting
    // order, then creation); colliders nothing draws lie beneath; ties go to the later one.
    struct Rank {
      bool drawn = false;
      int order = 0;
      std::uint64_t spriteSerial = 0, serial = 0;
      bool operator<(const Rank& r) const {
        return std::tie(drawn, order, spriteSerial, serial) < std::tie(r.drawn, r.order, r.spriteSerial, r.serial);
      }
    };
    ColliderEntry* best = nullptr;
    Rank bestRank;
    for (ColliderEntry* e : hits.found) {
      Rank r;
      r.serial = e->object->Serial();
      for (Object* q = e->object; q; q = q->Parent())
        if (SpriteRenderer* s = q->GetSprite()) {
          r.drawn = true;
          r.order = s->sortingOrder;
          r.spriteSerial = q->Serial();
          break;
        }
      if (!best || bestRank < r) {
        best = e;
        bestRank = r;
      }
    }
    return best ? best->collider : nullptr;
  }

  void Forget(Object& o) {
    if (BoxCollider* c = o.GetCollider()) {
      auto it = colliders.find(c);
      if (it != colliders.end()) {
        RemoveEntry(it->second);
        colliders.erase(it);
        orderStale = true;
      }
    }
    if (Body* b = o.GetBody())
      if (BodyImpl* bi = BodyAccess::Link(*b)) DropBody(bi);
  }
};

}  // namespace

struct Physics::Impl : Core {
  using Core::Core;
};

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics::~Physics() = default;
void Physics::Sync() { impl_->Sync(); }
void Physics::Step(double dt) { impl_->Step(dt); }
std::vector<ContactEvent> Physics::TakeContacts() { return std::exchange(impl_->events, {}); }
BoxCollider* Physics::OverlapPoint(Vec2 worldPoint) { return impl_->OverlapPoint(worldPoint); }
void Physics::Forget(Object& o) { impl_->Forget(o); }

// --- Body ---------------------------------------------------------------------------

Body::~Body() {
  if (impl) impl->core->DropBody(impl);
}

Vec2 Body::Velocity() const {
  if (velocityDirty || !impl) return pendingVelocity;
  const b2Vec2& v = impl->b->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::SetVelocity(Vec2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
    Owner().GetWorld().GetLog().Engine("body on \"" + Owner().Name() + "\": velocity is not a number; ignored");
    return;
  }
  // Kept pending until the next sync, so a velocity set before the body reaches Box2D
  // (an instance's Awake) is not lost; reads see it at once.
  pendingVelocity = v;
  velocityDirty = true;
}

void Body::AddForce(Vec2 f) {
  if (!std::isfinite(f.x) || !std::isfinite(f.y)) {
    Owner().GetWorld().GetLog().Engine("body on \"" + Owner().Name() + "\": force is not a number; ignored");
    return;
  }
  pendingForce = pendingForce + f;
}

}  // namespace eng
