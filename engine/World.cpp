/*
 * Runs a world of objects: it creates and destroys them, loads scenes, and steps scripts, timers,
 * physics, input and animation frame by frame. Objects sit in slots addressed by world serial,
 * index and generation, and Resolve tells whether an id still names a live one. A creation-order
 * list drives the walks, and narrower lists are rebuilt from it when marked stale. Destroy marks
 * and queues, and EndPhase removes between phases, so walks over scripts can hold raw pointers. A
 * scene load requested in a frame stops the script walks and is served at the frame's end.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "engine/Physics.h"
#include "engine/WorldImpl.h"

namespace eng {

namespace {

// Worlds by serial, so handles from a world that is gone test as none.
std::vector<World*>& Worlds() {
  // Index 0 holds null, so the first world gets serial 1 and serial 0 leads to no world.
  static std::vector<World*> worlds{nullptr};
  return worlds;
}
World* g_lastWorld = nullptr;

std::int64_t Micros(double seconds) {
  // Written as a negation so that NaN gives 0 as well. The cap below keeps the product at 1e15 at
  // most, well inside 64 bits. For example, 0.25 seconds gives 250000.
  if (!(seconds > 0)) return 0;
  if (seconds > 1e9) seconds = 1e9;
  return std::llround(seconds * 1e6);
}

bool Shown(const Object* o) { return o->ActiveInHierarchy(); }

const ClassInfo& AnonymousClass() {
  static ClassInfo info;
  return info;
}

}  // namespace

bool IsAlive(ObjectId id) {
  World* w = World::FromSerial(id.world);
  return w && w->Resolve(id) != nullptr;
}

void World::Diagnose(std::string_view line) {
  // The log used is that of the world last created or last run, since the world a dead handle came
  // from may be gone.
  if (g_lastWorld) g_lastWorld->GetLog().Engine(line);
  else std::fprintf(stderr, "engine: %.*s\n", int(line.size()), line.data());
}

void ReportDeadHandle(const char* what) {
  World::Diagnose(std::string("call through a dead handle ignored: ") + (what ? what : "?"));
}

void ReportDeadCall(ObjectId id, std::string_view call) {
  const World* owner = World::FromSerial(id.world);
  const std::string name = owner ? owner->GoneName(id) : "";
  std::string target = !name.empty() ? "\"" + name + "\", which is gone"
                       : owner      ? "an object that is gone"
                                    : "an object of a world that is gone";
  World::Diagnose("call through a dead handle ignored: " + std::string(call) + " reached for " + target);
}

void ReportDeadCall(ObjectId id, CallSite where) {
  // "void zb::Mate011::Esatto()" -> "zb::Mate011::Esatto"; the file relative to the tree.
  std::string_view fn = where.function_name();
  // The parameters are cut off first. Otherwise a space among them would be taken for the one
  // between return type and name.
  fn = fn.substr(0, fn.find('('));
  if (auto space = fn.rfind(' '); space != std::string_view::npos) fn.remove_prefix(space + 1);
  std::string_view file = where.file_name();
  constexpr std::string_view kTree = ZB_SOURCE_DIR "/";
  if (file.substr(0, kTree.size()) == kTree) file.remove_prefix(kTree.size());
  ReportDeadCall(id, std::string(fn) + " (" + std::string(file) + ":" + std::to_string(where.line()) + ")");
}

std::string World::GoneName(ObjectId id) const {
  // A slot remembers the name of one removed object. Once generations 3 and 4 of a slot have both
  // been removed by RemoveTree, only generation 4 still yields a name.
  if (id.world != serial_ || id.index >= impl_->slots.size()) return "";
  const auto& s = impl_->slots[id.index];
  return s.goneGen == id.gen ? s.goneName : "";
}

// ---- impl -----------------------------------------------------------------------------

Object* World::Impl::NewObject(World& w, const std::string& name, Object* parent) {
  // The new object has its id and parent, but Resolve does not find it until Commit sets live. A
  // build that fails can therefore be undone by Discard. Freed slots are reused before the list
  // grows.
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = std::uint32_t(slots.size());
    slots.emplace_back();
  }
  Slot& s = slots[index];
  s.obj = std::make_unique<Object>(w, name);
  s.live = false;
  ObjectAccess::SetId(*s.obj, {w.Serial(), index, s.gen}, nextSerial++);
  if (parent) s.obj->SetParent(parent);
  return s.obj.get();
}

// Turns built objects into live ones: Resolve finds them from here on, and walks meet them in the
// order given. The two counters let RunStarts and FixedStep return early when no script waits or
// no body exists, so each must be lowered again in RemoveTree.
void World::Impl::Commit(const std::vector<Object*>& objs) {
  for (Object* o : objs) {
    slots[o->Id().index].live = true;
    order.push_back(o);
    notStarted += o->Scripts().size();
    if (o->GetBody()) ++bodyObjects;
  }
  listsStale = true;
}

// Rebuilds the narrower lists from order in one walk. unstartedAt runs parallel to unstarted and
// holds each object's index in order, so it is ascending, which the binary search in RunStarts
// needs. Hidden objects are listed too, and the callers test for that.
void World::Impl::RefreshLists() {
  if (!listsStale) return;
  listsStale = false;
  scripted.clear();
  unstarted.clear();
  unstartedAt.clear();
  animated.clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    Object* o = order[i];
    // RemoveTree leaves null where an object stood, until Compact closes the gaps.
    if (!o) continue;
    if (!o->Scripts().empty()) scripted.push_back(o);
    for (auto& s : o->Scripts())
      if (!s->Started()) {
        unstarted.push_back(o);
        unstartedAt.push_back(i);
        break;
      }
    if (o->GetAnimator() || o->GetAudio()) animated.push_back(o);
  }
}

// Undoes NewObject for objects that were never committed, last to first. The counters stay as they
// are, since only live objects are counted. Raising the generation makes ids taken during the
// build stale before the slot is used again.
void World::Impl::Discard(const std::vector<Object*>& objs) {
  for (auto it = objs.rbegin(); it != objs.rend(); ++it) {
    Object* o = *it;
    ObjectAccess::Detach(*o);
    std::uint32_t index = o->Id().index;
    Slot& s = slots[index];
    s.obj.reset();
    s.live = false;
    ++s.gen;
    freeSlots.push_back(index);
  }
}

// ---- world ----------------------------------------------------------------------------

World::World(WorldOptions options)
    : impl_(std::make_unique<Impl>()),
      options_(std::move(options)),
      random_(options_.random ? std::move(options_.random) : std::make_unique<SeededRandom>()) {
  auto& ws = Worlds();
  serial_ = std::uint32_t(ws.size());
  ws.push_back(this);
  g_lastWorld = this;
  settings_ = options_.settings ? std::move(options_.settings) : std::make_unique<SettingsStore>();
  log_.echo = options_.echoLog;
  if (!options_.sceneCache) options_.sceneCache = std::make_shared<SceneCache>();
  if (options_.sounds) {
    // Clip names are checked only against a catalogue that was handed in or that loaded without
    // error. With a partly read one, good names could be reported as unknown.
    sounds_ = *options_.sounds;
    impl_->checkClips = true;
  } else if (!options_.soundCatalogue.empty()) {
    std::string err = sounds_.Load(options_.soundCatalogue);
    if (err.empty()) impl_->checkClips = true;
    else log_.Engine(err + "; clip names are not checked");
  }
  impl_->physics = std::make_unique<Physics>(*this);
}

World::~World() {
  // Physics is told of each object while that object still exists, and is itself freed only after
  // the objects are gone.
  for (auto& s : impl_->slots)
    if (s.obj) impl_->physics->Forget(*s.obj);
  // Children before parents, so no object outlives its parent's bookkeeping.
  for (auto it = impl_->slots.rbegin(); it != impl_->slots.rend(); ++it) it->obj.reset();
  impl_->physics.reset();
  // The entry becomes null and is not erased, so other worlds keep their serials and no later
  // world can answer to this one's ids.
  Worlds()[serial_] = nullptr;
  if (g_lastWorld == this) {
    g_lastWorld = nullptr;
    for (auto it = Worlds().rbegin(); it != Worlds().rend(); ++it)
      if (*it) {
        g_lastWorld = *it;
        break;
      }
  }
}

World* World::FromSerial(std::uint32_t serial) {
  auto& ws = Worlds();
  return serial < ws.size() ? ws[serial] : nullptr;
}

// The live flag turns away objects still being built, and the generation turns away ids of earlier
// objects in a reused slot. An object marked as destroying still resolves until it is removed.
Object* World::Resolve(ObjectId id) const {
  if (id.world != serial_ || id.index >= impl_->slots.size()) return nullptr;
  auto& s = impl_->slots[id.index];
  return (s.live && s.gen == id.gen) ? s.obj.get() : nullptr;
}

Object& World::CreateObject(const std::string& name, Object* parent) {
  Object* o = impl_->NewObject(*this, name, parent);
  impl_->Commit({o});
  return *o;
}

// When several objects share a name, the first in creation order is returned. Hidden objects and
// those waiting for removal count too.
Object* World::Find(std::string_view name) const {
  for (Object* o : impl_->order)
    if (o && o->Name() == name) return o;
  return nullptr;
}

std::vector<Object*> World::Objects() const {
  std::vector<Object*> out;
  out.reserve(impl_->order.size());
  for (Object* o : impl_->order)
    if (o) out.push_back(o);
  return out;
}

std::vector<Object*> World::Roots() const {
  std::vector<Object*> out;
  for (Object* o : impl_->order)
    if (o && !o->Parent()) out.push_back(o);
  return out;
}

// ---- destroy --------------------------------------------------------------------------

void World::Destroy(Object& o, double delay) {
  // With a delay this only queues a timer, and RunDue later calls Destroy again without one.
  // Without a delay the whole subtree is marked at once, but the objects remain in place until the
  // next EndPhase.
  if (!Resolve(o.Id())) return;
  if (delay > 0) {
    TimedEntry e;
    e.kind = TimedEntry::DestroyLater;
    e.owner = o.Id();
    e.start = time_.scaledNowUs_;
    e.due = e.start + Micros(delay);
    // TakeDue wants a later frame as well as a reached due time, so a delay of 0.001 seconds set
    // in frame 7 is served in frame 8 at the earliest.
    e.frame = time_.frames_;
    impl_->queue.Push(e);
    return;
  }
  // A second call, or a call on a child of a tree already marked, queues nothing more.
  if (o.IsDestroying()) return;
  std::vector<Object*> stack{&o};
  while (!stack.empty()) {
    Object* x = stack.back();
    stack.pop_back();
    ObjectAccess::SetDestroying(*x);
    for (Object* c : x->Children()) stack.push_back(c);
  }
  impl_->destroyQueue.push_back(&o);
}

namespace {
// Children go first, so each object is detached while its parent still exists. The counters are
// lowered while the scripts and the body can still be asked. The entry in order is set to null,
// which keeps the positions of the others until Compact.
void RemoveTree(World& w, World::Impl& impl, Object* o) {
  // Copy: removing a child edits the children list.
  std::vector<Object*> kids = o->Children();
  for (Object* c : kids) RemoveTree(w, impl, c);
  impl.physics->Forget(*o);
  if (o->GetBody()) --impl.bodyObjects;
  impl.listsStale = true;
  for (auto& s : o->Scripts())
    if (!s->Started() && impl.notStarted > 0) --impl.notStarted;
  ObjectAccess::Detach(*o);
  auto& slot = impl.slots[o->Id().index];
  for (Object*& p : impl.order)
    if (p == o) p = nullptr;
  slot.live = false;
  slot.goneName = o->Name();
  slot.goneGen = slot.gen;
  ++slot.gen;
  // The object is held here until the slot is marked dead and its generation raised, so code run
  // by the destructors finds that the id no longer resolves. The index is read from the object
  // before it is freed.
  std::unique_ptr<Object> dead = std::move(slot.obj);
  impl.freeSlots.push_back(o->Id().index);
  dead.reset();
}
}  // namespace

void World::EndPhase() {
  if (impl_->destroyQueue.empty()) return;
  while (!impl_->destroyQueue.empty()) {
    std::vector<Object*> batch;
    // The queue is swapped out, so a destroy requested while this batch is removed lands in the
    // emptied queue and is taken by the next turn of the loop.
    batch.swap(impl_->destroyQueue);
    // Resolve first: an entry may sit under another entry's subtree that is already gone.
    std::vector<ObjectId> ids;
    for (Object* o : batch) ids.push_back(o->Id());
    for (ObjectId id : ids)
      if (Object* o = Resolve(id)) RemoveTree(*this, *impl_, o);
  }
  Compact();
}

void World::Compact() {
  auto& ord = impl_->order;
  ord.erase(std::remove(ord.begin(), ord.end(), nullptr), ord.end());
  // Entries hold raw script pointers, so those of removed owners must leave the queue together
  // with the objects.
  impl_->queue.DropGone([this](ObjectId id) { return Resolve(id) != nullptr; });
}

// ---- scenes ---------------------------------------------------------------------------

bool World::Halted() const { return pendingLoad_.has_value() && !impl_->inLoad; }

std::filesystem::path World::ScenePath(const std::string& name, std::string& why) const {
  // A name with a slash or backslash is turned away, as are the two dot names, so a name stands
  // for a file directly in one of the folders. Extra folders are searched in their given order
  // before scenesDir, and the first regular file wins.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
      name == "..") {
    why = "not a scene name";
    return {};
  }
  std::error_code ec;
  std::vector<std::filesystem::path> dirs = options_.extraSceneDirs;
  dirs.push_back(options_.scenesDir);
  for (auto& d : dirs) {
    if (d.empty()) continue;
    auto p = d / (name + ".json");
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  why = "no file " + (options_.scenesDir / (name + ".json")).string();
  return {};
}

bool World::SceneExists(const std::string& name) const {
  std::string why;
  return !ScenePath(name, why).empty();
}

// Builds a scene without committing it. On failure the objects built so far are discarded and
// error holds the reasons. On success the caller must pass the objects on to Commit or Discard, or
// their slots stay taken.
bool World::Stage(const std::string& name, std::vector<Object*>& objects, std::string& error) {
  std::string why;
  auto path = ScenePath(name, why);
  if (path.empty()) {
    error = why;
    return false;
  }
  std::shared_ptr<const SceneFile> parsed = options_.sceneCache->Read(path, error);
  if (!parsed) return false;
  BuildResult r = BuildScene(*this, parsed, path.string());
  if (!r.errors.empty()) {
    impl_->Discard(r.objects);
    error.clear();
    for (auto& e : r.errors) error += (error.empty() ? "" : "; ") + e;
    return false;
  }
  objects = std::move(r.objects);
  return true;
}

// A full trial build that is thrown away, so errors found only while building are reported along
// with those of reading the file.
std::string World::ValidateScene(const std::string& name) {
  std::vector<Object*> objs;
  std::string err;
  if (!Stage(name, objs, err)) return err;
  impl_->Discard(objs);
  return "";
}

bool World::LoadNow(const std::string& name) {
  // The new scene is staged before the old one is touched, so a bad file leaves the current scene
  // running. After that, old objects go, new ones are committed, and all Awake hooks run before
  // the first Start of the new scene.
  std::vector<Object*> objs;
  std::string err;
  if (!Stage(name, objs, err)) {
    log_.Engine("scene \"" + name + "\" not loaded, current scene kept: " + err);
    return false;
  }
  // Everything that does not survive goes now, with its routines and pending starts.
  for (Object* r : Roots())
    if (!r->IsPersistent()) RemoveTree(*this, *impl_, r);
  impl_->destroyQueue.clear();
  Compact();
  impl_->pressed = {};

  sceneName_ = name;
  // Called after the old scene is gone and before Commit, so the new objects cannot be resolved
  // from this callback.
  if (options_.sceneLoaded) options_.sceneLoaded(name);
  impl_->Commit(objs);
  bool wasInLoad = impl_->inLoad;
  // While this is set, Halted gives false. A hook that requests another load therefore does not
  // cut short the starts of this scene, and the request waits for RunPendingLoads.
  impl_->inLoad = true;
  RunCreated(objs);
  EndPhase();  // duplicates that destroyed themselves get nothing more
  RunStarts();
  EndPhase();
  impl_->inLoad = wasInLoad;
  return true;
}

// Created hooks in file order, parents first; by index, since a hook may add scripts.
// An object already destroyed by an earlier hook gets no more.
void World::RunCreated(const std::vector<Object*>& objs) {
  for (Object* o : objs) {
    auto& scripts = ObjectAccess::Scripts(*o);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
      Behaviour* b = scripts[i].get();
      // A script added by a hook was already woken by AddScript. The flag makes this loop pass
      // over it when the index reaches it.
      if (BehaviourAccess::Awoken(*b) || !Resolve(o->Id())) continue;
      BehaviourAccess::Awoken(*b) = true;
      b->Awake();
    }
  }
}

bool World::OpenScene(const std::string& name) {
  if (impl_->inFrame || impl_->inLoad) {
    // Here the returned true means only that the name was passed to LoadScene. Whether the scene
    // exists or loads is found out at the end of the frame.
    log_.Engine("scene \"" + name + "\" opened from inside a frame: served as a load request at the frame's end");
    LoadScene(name);
    return true;
  }
  pendingLoad_.reset();
  // The result tells of this scene alone. Loads that its hooks request are served next and do not
  // change it.
  bool ok = LoadNow(name);
  RunPendingLoads();
  return ok;
}

void World::RunPendingLoads() {
  int chained = 0;
  while (pendingLoad_) {
    // Scenes whose hooks keep requesting further loads would hold this loop forever, so the
    // request after the last allowed load is dropped.
    if (chained == kMaxChainedLoads) {
      log_.Engine("scene \"" + *pendingLoad_ + "\" not loaded: more than " + std::to_string(kMaxChainedLoads) +
                  " loads chained in one frame");
      pendingLoad_.reset();
      break;
    }
    // Copied and cleared before loading, because LoadScene ignores requests while one is pending
    // and the new scene's hooks may make their own.
    std::string next = *pendingLoad_;
    pendingLoad_.reset();
    LoadNow(next);
    ++chained;
  }
}

// Only records the name, and the first request wins. A scene that cannot be found is reported when
// the load is served.
void World::LoadScene(std::string_view name) {
  if (pendingLoad_) {
    log_.Engine("scene load \"" + std::string(name) + "\" ignored: \"" + *pendingLoad_ + "\" was requested first");
    return;
  }
  pendingLoad_ = std::string(name);
}

// ---- lifecycle ------------------------------------------------------------------------

// Passes in creation order until one starts nothing. An object that a start makes, or that
// gains a script, is met later in the same pass when it comes after the one starting.
void World::RunStarts() {
  if (impl_->notStarted == 0) return;
  bool progress = true;
  // Disabled scripts and those on hidden objects keep notStarted above 0, so a pass that starts
  // nothing must end the loop too.
  while (progress && impl_->notStarted > 0) {
    progress = false;
    impl_->RefreshLists();
    const auto& list = impl_->unstarted;
    for (std::size_t i = 0; i < list.size(); ++i) {
      Object* o = list[i];
      if (o->IsDestroying() || !Shown(o)) continue;
      auto& scripts = ObjectAccess::Scripts(*o);
      for (std::size_t k = 0; k < scripts.size(); ++k) {
        Behaviour* b = scripts[k].get();
        if (b->Started() || !b->enabled) continue;
        // Asked before each Start, so a load requested by one script leaves the remaining ones
        // unstarted. During a load itself this does not stop the pass.
        if (Halted()) return;
        // The flag, the counter and the stale mark are all set before the hook runs, since Start
        // may add scripts and change the counter and lists itself.
        BehaviourAccess::Started(*b) = true;
        if (impl_->notStarted > 0) --impl_->notStarted;
        impl_->listsStale = true;
        b->Start();
        progress = true;
        if (!Resolve(o->Id())) break;
      }
      if (impl_->listsStale) {
        // Made again: go on with the objects after this one in creation order.
        const auto& ord = impl_->order;
        const std::size_t at = std::size_t(std::find(ord.begin(), ord.end(), o) - ord.begin());
        impl_->RefreshLists();
        const auto& pos = impl_->unstartedAt;
        // If the current object is at index 5 of order and unstartedAt is now {2, 5, 8},
        // upper_bound gives 2, less 1 is 1, and the loop's ++i goes on to the entry for 8. When no
        // entry is at or below 5, the subtraction wraps around and ++i brings i back to 0.
        i = std::size_t(std::upper_bound(pos.begin(), pos.end(), at) - pos.begin()) - 1;
      }
    }
  }
}

// Objects made during the walk are not visited; nothing leaves the world before it ends,
// so the list made at its start holds.
template <class Fn>
void World::ForEachRunning(Fn fn) {
  impl_->RefreshLists();
  const auto& list = impl_->scripted;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object* o = list[i];
    if (!Shown(o)) continue;
    auto& scripts = ObjectAccess::Scripts(*o);
    // The size is read on each turn because a hook may add a script to its own object. The new one
    // has not started, so it is passed over here.
    for (std::size_t k = 0; k < scripts.size(); ++k) {
      Behaviour* b = scripts[k].get();
      if (!b->Started() || !b->enabled) continue;
      if (Halted()) return;
      fn(*b);
    }
  }
}

void World::DispatchContacts() {
  auto events = impl_->physics->TakeContacts();
  for (auto& ev : events) {
    // Tells one side of a contact about the other: first the scripts on the collider's object,
    // then those on its body's object if that is a different one.
    auto party = [&](ObjectId colliderId, ObjectId bodyId, ObjectId otherId) {
      Object* c = Resolve(colliderId);
      Object* other = Resolve(otherId);
      if (!c || !other) return;
      Object* b = Resolve(bodyId);
      Object* targets[2] = {c, (b && b != c) ? b : nullptr};
      for (Object* t : targets) {
        if (!t) continue;
        auto& scripts = ObjectAccess::Scripts(*t);
        for (std::size_t k = 0; k < scripts.size(); ++k) {
          Behaviour* s = scripts[k].get();
          // Having started is enough here. A script disabled since then still hears of contacts,
          // unlike in ForEachRunning.
          if (!s->Started()) continue;
          if (Halted()) return;
          if (!Resolve(otherId)) return;
          if (ev.trigger) s->OnTriggerEnter(*other);
          else s->OnCollisionEnter(*other);
        }
      }
    };
    // Each event is told twice with the roles swapped, side A first. The hook is given the object
    // of the other collider, not that of its body.
    party(ev.colliderA, ev.bodyA, ev.colliderB);
    party(ev.colliderB, ev.bodyB, ev.colliderA);
    if (Halted()) return;
  }
}

void World::FixedStep() {
  // Starts come first so that new scripts take part in this very step, since ForEachRunning passes
  // over those that have not started.
  RunStarts();
  EndPhase();
  ForEachRunning([](Behaviour& b) { b.FixedUpdate(); });
  EndPhase();
  if (Halted()) return;
  // Without a body nothing moves or touches; colliders alone are brought in line when a
  // query asks (OverlapPoint), or once a body comes.
  if (impl_->bodyObjects == 0) return;
  impl_->physics->Sync();
  impl_->physics->Step(Time::kFixedStep);
  DispatchContacts();
  EndPhase();
}

bool World::ButtonGate(Object* o) const {
  if (!o || !Resolve(o->Id())) return false;
  Button* b = o->GetButton();
  return b && b->enabled && b->interactable && Shown(o);
}

// Worked out afresh on each call. Sliding off the button gives null, and sliding back gives the
// button again, because pressed is kept until the touch ends, is cancelled or a new one begins.
Object* World::HeldButton() const {
  Object* down = Resolve(impl_->pressed);
  if (!down || input_.TouchCount() == 0) return nullptr;
  const Touch t = input_.GetTouch();
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return nullptr;
  if (UiHit(camera_.ScreenToWorld(t.position)) != down || !ButtonGate(down)) return nullptr;
  return down;
}

void World::DispatchButtons() {
  if (input_.TouchCount() == 0) return;
  Touch t = input_.GetTouch();
  Vec2 at = camera_.ScreenToWorld(t.position);
  if (t.phase == TouchPhase::Began) {
    Object* hit = UiHit(at);
    // A press on a blocking panel, an unusable button or nothing stores the empty id, so its
    // release clicks nothing.
    impl_->pressed = (hit && hit->GetButton() && ButtonGate(hit)) ? hit->Id() : ObjectId{};
  } else if (t.phase == TouchPhase::Ended) {
    // The press is taken out before any of the returns below, so one press gives at most one
    // click. The release must hit the same object, but the path in between does not matter.
    ObjectId pressed = impl_->pressed;
    impl_->pressed = {};
    Object* down = Resolve(pressed);
    if (!down) return;
    Object* hit = UiHit(at);
    if (hit != down || !ButtonGate(hit) || Halted()) return;
    auto call = hit->GetButton()->onClick.call;  // a copy: the handler may change the button
    if (call) call();
  } else if (t.phase == TouchPhase::Canceled) {
    impl_->pressed = {};
  }
}

void World::RunDue() {
  TimedEntry e;
  // A step that starts another routine cannot keep this loop going, as TakeDue skips entries from
  // the current frame. A repeat that has fallen behind does catch up here: with calls due at 0,
  // 100000 and 200000 and the clock at 250000, it runs three times.
  while (!Halted() && impl_->queue.TakeDue(time_.scaledNowUs_, time_.frames_, e)) {
    Object* owner = Resolve(e.owner);
    if (!owner) continue;
    switch (e.kind) {
      case TimedEntry::Routine: e.routine->step(*e.script); break;
      case TimedEntry::Repeat: (*e.method)(*e.script); break;
      case TimedEntry::DestroyLater: Destroy(*owner); break;
    }
  }
}

void World::Animate() {
  double dt = time_.scaledDeltaUs_ * 1e-6, real = time_.unscaledDeltaUs_ * 1e-6;
  impl_->RefreshLists();  // nothing here makes or removes objects or parts
  for (Object* o : impl_->animated) {
    // Animators follow scaled time and stand still at a time scale of 0, while audio goes on in
    // real time. Tick is called for hidden or disabled animators as well, with false as its second
    // argument.
    if (Animator* a = o->GetAnimator()) a->Tick(dt, a->enabled && Shown(o));
    if (AudioSource* s = o->GetAudio()) s->Advance(real);
  }
}

void World::Frame(double realSeconds) {
  // NaN and negative times become 0. Such a frame still counts and goes through its phases.
  if (!(realSeconds > 0)) realSeconds = 0;
  if (realSeconds > kMaxFrame) realSeconds = kMaxFrame;
  std::int64_t realUs = Micros(realSeconds);
  // At normal speed the value is taken over unchanged. At a scale of 0.5, 16667 gives 8333.5,
  // which rounds to 8334.
  std::int64_t scaledUs = time_.timeScale_ == 1.0f ? realUs : std::llround(double(realUs) * time_.timeScale_);
  time_.unscaledDeltaUs_ = realUs;
  time_.scaledDeltaUs_ = scaledUs;
  time_.scaledNowUs_ += scaledUs;
  ++time_.frames_;
  g_lastWorld = this;
  // Lowers the flag even when a hook throws. Left up, it would make OpenScene treat later calls as
  // coming from inside a frame.
  struct InFrame {
    bool& flag;
    explicit InFrame(bool& f) : flag(f) { flag = true; }
    ~InFrame() { flag = false; }
  } inFrame(impl_->inFrame);

  // F1
  input_.Sample();
  // F2
  time_.fixedAccUs_ += scaledUs;
  int steps = 0;
  // Time is saved up and spent in whole steps. If a step were 20000 and 50000 had gathered, two
  // steps would run and 10000 would wait for the next frame. A requested load ends the loop early.
  while (time_.fixedAccUs_ >= Time::kFixedStepUs && steps < kMaxFixedSteps && !Halted()) {
    time_.fixedAccUs_ -= Time::kFixedStepUs;
    FixedStep();
    ++steps;
  }
  // Whole steps left over by the limit or by a requested load are lost and only the remainder is
  // kept: with a step of 20000, 70000 becomes 10000.
  if (time_.fixedAccUs_ >= Time::kFixedStepUs) time_.fixedAccUs_ %= Time::kFixedStepUs;  // too far behind: drop
  // F3
  RunStarts();
  EndPhase();
  DispatchButtons();
  EndPhase();
  // F4
  ForEachRunning([](Behaviour& b) { b.Update(); });
  EndPhase();
  // F5
  RunDue();
  EndPhase();
  // F6
  Animate();
  EndPhase();
  // F7
  impl_->inFrame = false;
  RunPendingLoads();
}

void World::Advance(double seconds, double frameSeconds) {
  if (!(frameSeconds > 0)) return;
  std::int64_t total = Micros(seconds), step = Micros(frameSeconds), done = 0;
  // A step under half a microsecond rounds to 0, and done would then never reach total.
  if (step <= 0) return;
  // Runs whole frames, so the end may be overshot: 1 second in frames of 0.3 takes four.
  while (done < total && !quit_) {
    Frame(frameSeconds);
    done += step;
  }
}

// ---- instantiate ----------------------------------------------------------------------

Ref<Object> World::Instantiate(const Template& t, Vec2 position, std::optional<float> rotation) {
  if (!t) {
    log_.Engine("instantiate of an empty template ignored");
    return {};
  }
  BuildResult r = BuildTemplate(*this, *t.Data());
  if (!r.errors.empty() || r.objects.empty()) {
    impl_->Discard(r.objects);
    log_.Engine("instantiate of template \"" + t.Name() + "\" failed: " + (r.errors.empty() ? "" : r.errors.front()));
    return {};
  }
  Object* root = r.objects.front();
  // Placed before Commit and the Awake hooks, so those hooks already see the position and
  // rotation. Start is not called here but comes with the next RunStarts.
  root->SetLocalPosition(position);
  if (rotation) root->SetLocalRotation(*rotation);
  impl_->Commit(r.objects);
  RunCreated(r.objects);
  return root->Self();
}

// ---- routines -------------------------------------------------------------------------

void World::StartRoutine(Behaviour& owner, std::string_view name) {
  Object& o = owner.GetObject();
  if (!Resolve(o.Id())) {
    log_.Engine("routine \"" + std::string(name) + "\" not started: its owner \"" + o.Name() + "\" is gone");
    return;
  }
  const RoutineSpec* routine = owner.Info().FindRoutine(std::string(name));
  if (!routine) {
    log_.Engine("routine \"" + std::string(name) + "\" is not declared by class \"" + owner.ClassName() + "\"");
    return;
  }
  // The wait is asked for now, from the owner's present state. Without one the step is due at
  // once, yet TakeDue still holds it until a later frame.
  double wait = routine->wait ? routine->wait(owner) : 0;
  TimedEntry e;
  e.kind = TimedEntry::Routine;
  e.owner = o.Id();
  e.script = &owner;
  e.routine = routine;
  e.start = time_.scaledNowUs_;
  e.due = e.start + Micros(wait);
  e.frame = time_.frames_;
  impl_->queue.Push(e);
}

void World::Repeat(Behaviour& owner, std::string_view method, double delay, double period) {
  Object& o = owner.GetObject();
  std::string m(method);
  if (!Resolve(o.Id())) {
    log_.Engine("repeat of \"" + m + "\" not started: its owner \"" + o.Name() + "\" is gone");
    return;
  }
  // The queue entry keeps this pointer, so the class's method must stay where it is for as long as
  // the repeat is queued.
  const auto* fn = owner.Info().FindMethod(m);
  if (!fn) {
    log_.Engine("repeat of \"" + m + "\": method not declared by class \"" + owner.ClassName() + "\"");
    return;
  }
  if (!(period > 0)) {
    log_.Engine("repeat of \"" + owner.ClassName() + "." + m + "\" on \"" + o.Name() +
                "\" ignored: the period must be above 0");
    return;
  }
  TimedEntry e;
  e.kind = TimedEntry::Repeat;
  e.owner = o.Id();
  e.script = &owner;
  e.method = fn;
  e.start = time_.scaledNowUs_;
  e.delay = Micros(delay);
  // A period that rounds to 0 would leave the repeat due at the same time forever, and RunDue
  // would not finish.
  e.period = std::max<std::int64_t>(1, Micros(period));
  e.due = e.start + e.delay;
  e.frame = time_.frames_;
  impl_->queue.Push(e);
}

// Counts repeats and delayed destroys too, not just routine steps.
std::size_t World::PendingRoutines() const {
  return impl_->queue.Count([this](ObjectId id) { return Resolve(id) != nullptr; });
}

double World::SecondsUntilNextDue() const {
  if (time_.timeScale_ <= 0) return std::numeric_limits<double>::infinity();
  const auto next = impl_->queue.NextDue([this](ObjectId id) { return Resolve(id) != nullptr; });
  if (!next) return std::numeric_limits<double>::infinity();
  // Turns scaled time into real seconds: 500000 ahead at a time scale of 0.5 is 1 second. An
  // overdue entry gives 0, and a stopped clock or empty queue gives infinity above.
  double s = double(*next - time_.scaledNowUs_) * 1e-6 / time_.timeScale_;
  return s < 0 ? 0 : s;
}

bool World::AnimationsRunning() const {
  // Looks for a shown, enabled animator that can still change: one not yet in a state, one with a
  // looping or unfinished clip, or one with a transition ready to fire.
  for (Object* o : impl_->order) {
    if (!o) continue;
    Animator* a = o->GetAnimator();
    if (!a || !a->enabled || !a->controller || !Shown(o)) continue;
    const auto& c = *a->controller;
    const std::string& cur = a->CurrentState();
    int si = -1;
    for (std::size_t i = 0; i < c.states.size(); ++i)
      if (c.states[i].name == cur) si = int(i);
    if (si < 0) {
      if (!c.states.empty()) return true;  // not entered yet: the next tick enters it
      continue;
    }
    int clip = c.states[std::size_t(si)].clip;
    if (clip >= 0 && std::size_t(clip) < c.clips.size()) {
      const auto& cl = c.clips[std::size_t(clip)];
      if (cl.loop || a->StateTime() < cl.length) return true;
    }
    for (auto& tr : c.transitions) {
      if (tr.from != si && tr.from != -1) continue;
      // A transition without a trigger counts only if it leaves the current state. One with a
      // trigger counts once the trigger is latched, also when its from is -1, which matches
      // whatever state is current.
      if (tr.trigger.empty() ? tr.from == si : a->IsLatched(tr.trigger)) return true;
    }
  }
  return false;
}

// ---- physics and UI -------------------------------------------------------------------

BoxCollider* World::OverlapPoint(Vec2 worldPoint) {
  // Objects may have moved since the last step, and without bodies FixedStep does not sync at all,
  // so the query must do it first.
  impl_->physics->Sync();
  return impl_->physics->OverlapPoint(worldPoint);
}

Physics& World::GetPhysics() { return *impl_->physics; }

namespace {
void Preorder(Object* o, std::vector<Object*>& out) {
  // An inactive object leaves out its whole subtree.
  if (!o->ActiveSelf()) return;
  out.push_back(o);
  for (Object* c : o->Children()) Preorder(c, out);
}
bool Inside(Vec2 p, Vec2 centre, Vec2 size, Vec2 scale) {
  // The absolute value lets a mirrored object with negative scale be hit too. Points on the edge
  // count as inside, and rotation plays no part.
  float hw = std::fabs(size.x * scale.x) * 0.5f, hh = std::fabs(size.y * scale.y) * 0.5f;
  return std::fabs(p.x - centre.x) <= hw && std::fabs(p.y - centre.y) <= hh;
}
}  // namespace

std::vector<Object*> World::UiDrawList() const {
  std::vector<Object*> shown, out;
  for (Object* r : Roots()) Preorder(r, shown);
  for (Object* o : shown)
    if (o->GetButton() || o->GetImage() || o->GetText() || o->GetPanel()) out.push_back(o);
  return out;
}

std::vector<Object*> World::SpriteDrawList() const {
  std::vector<Object*> out;
  for (Object* o : impl_->order)
    if (o && o->GetSprite() && Shown(o)) out.push_back(o);
  // Ties go by serial, which NewObject hands out in rising order, so the older object comes first.
  std::stable_sort(out.begin(), out.end(), [](Object* a, Object* b) {
    if (a->GetSprite()->sortingOrder != b->GetSprite()->sortingOrder)
      return a->GetSprite()->sortingOrder < b->GetSprite()->sortingOrder;
    return a->Serial() < b->Serial();
  });
  return out;
}

std::vector<Object*> World::DrawList() const {
  std::vector<Object*> out = SpriteDrawList(), ui = UiDrawList();
  // UI objects follow all sprites, whatever sortingOrder the sprites have.
  out.insert(out.end(), ui.begin(), ui.end());
  return out;
}

namespace {
// The UI draw list walked from its top down (UiDrawList backwards): the last root first,
// in each object its children, last first, and then the object.
Object* TopHit(Object* o, Vec2 p) {
  if (!o->ActiveSelf()) return nullptr;
  const auto& kids = o->Children();
  // Children are tried before the parent's own box is tested, so a child that reaches beyond its
  // parent can still be hit.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Object* hit = TopHit(*it, p)) return hit;
  if (!o->GetButton() && !o->GetPanel()) return nullptr;
  Vec2 c = o->Position(), s = o->WorldScale();
  // A button takes the hit even when it is disabled, and so covers what lies beneath. Whether it
  // may act is decided by ButtonGate. A panel, in contrast, must be enabled and blocking.
  if (Button* b = o->GetButton())
    if (Inside(p, c, b->size, s)) return o;
  if (Panel* pn = o->GetPanel())
    if (pn->enabled && pn->blocks && Inside(p, c, pn->size, s)) return o;
  return nullptr;
}
}  // namespace

Object* World::UiHit(Vec2 p) const {
  const auto& order = impl_->order;
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it && !(*it)->Parent())
      if (Object* hit = TopHit(*it, p)) return hit;
  return nullptr;
}

// ---- scripts added by code ------------------------------------------------------------

Behaviour& Object::AddScript(std::unique_ptr<Behaviour> script) {
  Behaviour* b = script.get();
  // A script that brings no class info gets one shared empty record, so the reference stored is
  // the same for all such scripts.
  if (!BehaviourAccess::Info(*b)) BehaviourAccess::Init(*b, *this, &AnonymousClass());
  else BehaviourAccess::Init(*b, *this, BehaviourAccess::Info(*b));
  scripts_.push_back(std::move(script));
  // On a live object the script must be counted and woken here. While an object is still being
  // built it does not resolve, and Commit and RunCreated do both later.
  if (world_->Resolve(id_)) {
    ++world_->impl_->notStarted;
    world_->impl_->listsStale = true;
    BehaviourAccess::Awoken(*b) = true;
    b->Awake();
  }
  return *b;
}

Behaviour* World::AddScript(Object& o, const std::string& className) {
  const ClassInfo* info = ClassRegistry::Global().Find(className);
  if (!info) {
    log_.Engine("no script class is registered under \"" + className + "\"");
    return nullptr;
  }
  std::unique_ptr<Behaviour> s = info->make();
  // Sets the class info before the call below, which would otherwise fall back to the anonymous
  // class.
  BehaviourAccess::Init(*s, o, info);
  return &o.AddScript(std::move(s));
}

}  // namespace eng
