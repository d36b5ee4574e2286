/*
 * Implements an object's place in the tree, its transform and the creation of its parts. Only
 * local values and a parent pointer are stored; shown state, world transform and persistence are
 * worked out by walking up the parents on each call, so a change to an ancestor shows at the next
 * read. World setters convert back into the parent's space before storing. Parts are made on the
 * first Add call, and some of those calls also update the world's own bookkeeping.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/WorldImpl.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Positive degrees turn counterclockwise: (1, 0) by 90 gives about (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Division that maps a zero scale axis to 0 instead of inf/NaN.
float SafeDiv(float v, float s) { return s == 0 ? 0.0f : v / s; }
}  // namespace

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() {
  // Scripts first: they may still look at their object's parts while going.
  scripts_.clear();
}

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) { active_ = active; }

// Resolves one path segment per pass: "a/b" looks for "a" among the children here, then "b" among
// that child's. The first match in child order wins, with no backtracking to a later sibling of
// the same name.
Object* Object::FindChild(const std::string& path) const {
  const Object* at = this;
  std::size_t start = 0;
  while (at) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Object* next = nullptr;
    for (Object* c : at->children_)
      if (c->name_ == part && !c->destroying_) {
        next = c;
        break;
      }
    // A child already marked for destruction is returned only if no other child has the name.
    if (!next)
      for (Object* c : at->children_)
        if (c->name_ == part) {
          next = c;
          break;
        }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at == this ? nullptr : const_cast<Object*>(at);
}

void Object::SetParent(Object* parent) {
  if (parent == parent_ || parent == this) return;
  // Must run before any link changes: the upward walks end only at a null parent, so a cycle would
  // make them loop forever.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

// Scale, then rotate, then move, then the same in each parent. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec2 Object::LocalToWorld(Vec2 local) const {
  Vec2 q{local.x * localScale_.x, local.y * localScale_.y};
  q = Rotate(q, localRot_) + localPos_;
  return parent_ ? parent_->LocalToWorld(q) : q;
}

// Undoes LocalToWorld in reverse, so the outermost ancestor is undone first.
Vec2 Object::WorldToLocal(Vec2 world) const {
  Vec2 q = parent_ ? parent_->WorldToLocal(world) : world;
  q = Rotate(q - localPos_, -localRot_);
  return {SafeDiv(q.x, localScale_.x), SafeDiv(q.y, localScale_.y)};
}

Vec2 Object::Position() const { return parent_ ? parent_->LocalToWorld(localPos_) : localPos_; }

void Object::SetPosition(Vec2 worldPos) { localPos_ = parent_ ? parent_->WorldToLocal(worldPos) : worldPos; }

Vec2 Object::WorldScale() const {
  Vec2 s{localScale_.x, localScale_.y};
  for (const Object* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
  }
  return s;
}

float Object::Rotation() const {
  float r = localRot_;
  for (const Object* p = parent_; p; p = p->parent_) r += p->localRot_;
  return r;
}

void Object::SetRotation(float worldDegrees) { localRot_ = worldDegrees - (parent_ ? parent_->Rotation() : 0.0f); }

Vec2 Object::Up() const { return Rotate({0, 1}, Rotation()); }

void Object::SetUp(Vec2 v) {
  if (v.x == 0 && v.y == 0) return;
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  // Up at angle r is (-sin r, cos r), hence the swapped, negated arguments: v = (1, 0) gives -90.
  SetRotation(std::atan2(-v.x, v.y) / kDegToRad);
}

template <class C>
C& Object::Attach(std::unique_ptr<C>& slot) {
  if (!slot) {
    slot = std::make_unique<C>();
    slot->owner_ = this;
  }
  return *slot;
}

SpriteRenderer& Object::AddSprite() { return Attach(sprite_); }
BoxCollider& Object::AddCollider() { return Attach(collider_); }
Body& Object::AddBody() {
  // Tested before Attach fills the slot, so repeated calls count the object once.
  if (!body_ && world_->Resolve(id_)) ++world_->Internal().bodyObjects;  // staged objects count when they go live
  return Attach(body_);
}
Animator& Object::AddAnimator() {
  if (!animator_ && world_->Resolve(id_)) world_->Internal().listsStale = true;
  return Attach(animator_);
}
AudioSource& Object::AddAudio() {
  if (!audio_ && world_->Resolve(id_)) world_->Internal().listsStale = true;
  return Attach(audio_);
}
Button& Object::AddButton() { return Attach(button_); }
Image& Object::AddImage() { return Attach(image_); }
Text& Object::AddText() { return Attach(text_); }
Panel& Object::AddPanel() { return Attach(panel_); }

bool Object::IsPersistent() const {
  const Object* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

}  // namespace eng
