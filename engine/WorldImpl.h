#pragma once
// Internal to the engine: the world's private state, shared by World.cpp and Scene.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/Registry.h"
#include "engine/TimedQueue.h"
#include "engine/World.h"

namespace eng {

/// A parsed scene file, and what is derived from it once for all its loads.
struct SceneFile {
  nlohmann::json doc;
  /// Animator controllers (immutable, shared by every animator built from the file) by the
  /// "animator" value of `doc` they were parsed from.
  mutable std::map<const nlohmann::json*, std::shared_ptr<const AnimatorController>> controllers;
  /// Worlds (by serial) that found the file's nesting and templates valid. A world checks
  /// alike every time, so it builds the templates to check them only once.
  mutable std::set<std::uint32_t> checkedIn;
};

/// A template: its object data inside the templates table of its scene file.
struct TemplateData {
  std::string name;
  std::string file;
  std::shared_ptr<const SceneFile> source;    ///< keeps the data alive
  const nlohmann::json* templates = nullptr;  ///< the file's whole "templates" object
  const nlohmann::json* object = nullptr;     ///< points into *templates
};

struct World::Impl {
  struct Slot {
    std::unique_ptr<Object> obj;
    std::uint32_t gen = 1;
    bool live = false;
    /// The last object removed from this slot, so a dead handle to it can be named.
    std::string goneName;
    std::uint32_t goneGen = 0;
  };
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<Object*> order;  ///< live objects, creation order (may hold nullptr until compacted)
  std::vector<Object*> destroyQueue;
  TimedQueue queue;
  std::uint64_t nextSerial = 1;
  std::unique_ptr<Physics> physics;
  std::size_t notStarted = 0;  ///< scripts on live objects that have not started
  /// Live objects with a Body part. With none, nothing moves or touches in a fixed step.
  std::size_t bodyObjects = 0;
  /// The live objects each walk of a frame visits, in creation order: those with scripts,
  /// those with a script not started yet, those with an animator or an audio source. Made
  /// again from `order` (RefreshLists) once objects, scripts or those parts came or went, or
  /// scripts started (`listsStale`).
  std::vector<Object*> scripted, unstarted, animated;
  std::vector<std::size_t> unstartedAt;  ///< where in `order` each of `unstarted` stands
  bool listsStale = true;
  bool inLoad = false;         ///< inside a load's created/start pass: requests chain
  bool inFrame = false;        ///< inside Frame(): an immediate load would pull objects from under it
  bool checkClips = false;
  ObjectId pressed{};

  /// A new object, not yet live (staged for a load or an instantiate).
  Object* NewObject(World& w, const std::string& name, Object* parent);
  void Commit(const std::vector<Object*>& objs);
  void Discard(const std::vector<Object*>& objs);
  void RefreshLists();
};

struct ObjectAccess {
  static void SetId(Object& o, ObjectId id, std::uint64_t serial) { o.id_ = id; o.serial_ = serial; }
  static void SetPersistentFlag(Object& o, bool p) { o.persistent_ = p; }
  static void SetDestroying(Object& o) { o.destroying_ = true; }
  static bool OwnPersistentFlag(const Object& o) { return o.persistent_; }
  static void Detach(Object& o) {
    if (o.parent_) {
      auto& sib = o.parent_->children_;
      for (auto it = sib.begin(); it != sib.end(); ++it)
        if (*it == &o) { sib.erase(it); break; }
      o.parent_ = nullptr;
    }
  }
  static std::vector<std::unique_ptr<Behaviour>>& Scripts(Object& o) { return o.scripts_; }
};

struct BehaviourAccess {
  static void Init(Behaviour& b, Object& o, const ClassInfo* info) { b.object_ = &o; b.info_ = info; }
  static bool& Started(Behaviour& b) { return b.started_; }
  static bool& Awoken(Behaviour& b) { return b.awoken_; }
  static const ClassInfo* Info(const Behaviour& b) { return b.info_; }
};

/// Result of building objects from scene data.
struct BuildResult {
  std::vector<Object*> objects;  ///< every created object, parents first, file order
  std::vector<std::string> errors;
};

/// Builds (staged, not live) the roots of a scene file, validating everything; templates
/// are built to check them and thrown away, the first time the world loads the file.
/// `file` names the file in messages.
BuildResult BuildScene(World& w, const std::shared_ptr<const SceneFile>& source, const std::string& file);
/// Builds one template instance (staged).
BuildResult BuildTemplate(World& w, const TemplateData& t);

}  // namespace eng
