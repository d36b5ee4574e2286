#pragma once
// The world: the one running game. It owns the objects of the current scene and the
// persistent ones, the services, the physics and the frame loop.
//
// Frame order (Frame()):
//   F1 sample input; F2 fixed steps (pending starts, FixedUpdate, physics, contacts);
//   F3 pending starts, button dispatch; F4 Update; F5 due routines, repeats, delayed
//   destroys; F6 animation; F7 scene load, then quit.
// Destroys take effect at the end of every phase and every fixed step. After a load
// request no further script callback runs in that frame (the first request wins).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/SceneCache.h"
#include "engine/Services.h"
#include "engine/SoundCatalogue.h"
#include "engine/Template.h"

namespace eng {

class Physics;
struct SceneData;

/// Where the world finds its data, and its services.
struct WorldOptions {
  std::filesystem::path scenesDir;     ///< folder of `<scene name>.json`
  /// Searched before scenesDir, in order (test-only scenes).
  std::vector<std::filesystem::path> extraSceneDirs;
  /// Optional: a catalogue file, or a folder whose every *.json is one. When it loads, clip
  /// fields and audio parts naming unknown clips are load errors.
  std::filesystem::path soundCatalogue;
  /// Optional: a catalogue already read, used in place of soundCatalogue (clip names are
  /// checked against it), so worlds made one after another need not read it each time.
  std::shared_ptr<const SoundCatalogue> sounds;
  /// Optional set of valid picture names; when non-empty, picture fields are checked.
  std::function<bool(const std::string&)> pictureExists;
  std::unique_ptr<SettingsStore> settings;  ///< defaults to an in-memory store
  std::unique_ptr<RandomSource> random;     ///< defaults to a system-seeded source
  bool echoLog = false;                     ///< print log lines (game: stdout, engine: stderr)
  /// Told the name of each scene as it loads, once the old scene is gone and before the new
  /// objects wake; loads chained in one frame included (tests and tools that follow a
  /// play-through).
  std::function<void(const std::string&)> sceneLoaded;
  /// Parsed scene files; default: one of this world's own. Worlds over the same folders may
  /// share one, so each file is parsed once for all of them.
  std::shared_ptr<SceneCache> sceneCache;
};

class World {
 public:
  explicit World(WorldOptions options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world with the given serial, or nullptr once it is gone.
  static World* FromSerial(std::uint32_t serial);
  std::uint32_t Serial() const { return serial_; }

  // --- scenes -------------------------------------------------------------------------
  /// Loads a scene now (program start, harness), then any load its starts ask for. False,
  /// with one diagnostic, when the file is missing or invalid; the current scene is kept
  /// then. Called from inside a frame it becomes a LoadScene request.
  bool OpenScene(const std::string& name);
  /// Requests a load at the end of the frame. The first request of a frame wins; later
  /// ones are ignored with a diagnostic.
  void LoadScene(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }
  bool LoadPending() const { return pendingLoad_.has_value(); }
  /// Checks a scene file without touching the running world; "" when it is valid.
  std::string ValidateScene(const std::string& name);
  /// A file for this scene name exists in the scene folders.
  bool SceneExists(const std::string& name) const;
  /// Loads chained in one frame (a load requested by a start of the scene just loaded).
  static constexpr int kMaxChainedLoads = 8;

  // --- frame --------------------------------------------------------------------------
  /// Runs one frame of `realSeconds` (clamped to 0.1 s); scaled by the time scale.
  void Frame(double realSeconds);
  static constexpr double kMaxFrame = 0.1;
  static constexpr int kMaxFixedSteps = 5;
  /// Runs frames of `frameSeconds` until `seconds` of real time have passed.
  void Advance(double seconds, double frameSeconds = 1.0 / 60.0);

  // --- objects ------------------------------------------------------------------------
  /// First live object with this name (current scene and persistent objects), or nullptr.
  Object* Find(std::string_view name) const;
  /// Every live object, in creation order.
  std::vector<Object*> Objects() const;
  /// Root objects in creation order.
  std::vector<Object*> Roots() const;
  /// Makes a copy of a template in the current scene. Its Awake runs before this returns,
  /// its Start at the next start point. Works while the time scale is 0.
  Ref<Object> Instantiate(const Template& t, Vec2 position, std::optional<float> rotation = std::nullopt);
  /// Marks `o` and its subtree; removed at the end of the current phase. With a delay,
  /// after that many scaled seconds (nothing happens if it is gone by then).
  void Destroy(Object& o, double delay = 0);
  /// Creates an empty object (tests and the engine's own use).
  Object& CreateObject(const std::string& name, Object* parent = nullptr);
  /// Adds a script of a registered class to a live object; its Awake runs at once, its
  /// Start at the next start point. nullptr (and a diagnostic) for an unknown class.
  Behaviour* AddScript(Object& o, const std::string& className);
  /// The live object at a slot, or nullptr (handles resolve through this).
  Object* Resolve(ObjectId id) const;
  /// The name of the object `id` named, once it is gone ("" when it is not known).
  std::string GoneName(ObjectId id) const;
  /// An engine diagnostic from code with no world at hand (a guard in a shared helper):
  /// it goes to the running world's engine channel, or to stderr when none runs.
  static void Diagnose(std::string_view line);

  // --- routines -----------------------------------------------------------------------
  void StartRoutine(Behaviour& owner, std::string_view name);
  void Repeat(Behaviour& owner, std::string_view method, double delay, double period);
  /// Number of routines, repeats and delayed destroys waiting.
  std::size_t PendingRoutines() const;
  /// Real seconds until the next routine, repeat or delayed destroy is due at the current
  /// time scale (0 if one is due now); +infinity when none waits or the scale is 0.
  double SecondsUntilNextDue() const;
  /// Some shown, enabled animator is in a state whose clip still plays or loops, or has a
  /// latched trigger or clip-end transition it can take (the shell may not sleep then).
  bool AnimationsRunning() const;

  // --- physics ------------------------------------------------------------------------
  /// The single collider under a world point (enabled, shown; triggers included); where
  /// colliders overlap, the one drawn on top; on a tie, the later-created one.
  BoxCollider* OverlapPoint(Vec2 worldPoint);
  Vec2 Gravity() const { return gravity_; }
  void SetGravity(Vec2 g) { gravity_ = g; }

  // --- UI -----------------------------------------------------------------------------
  /// The button or blocking panel on top at a world point (shown objects only), or nullptr.
  Object* UiHit(Vec2 worldPoint) const;
  /// The button touch 0 went down on while it is held over it (shown, enabled and
  /// interactable all along), or nullptr: what a pressed look shows.
  Object* HeldButton() const;
  /// Every shown object in draw order (sprites, then UI in hierarchy order). An object with
  /// both a sprite and UI parts is listed in both parts: SpriteDrawList() then UiDrawList().
  std::vector<Object*> DrawList() const;
  /// Shown objects with a sprite, by sorting order then creation (later on top).
  std::vector<Object*> SpriteDrawList() const;
  /// Shown objects with a button, image, text or panel, in hierarchy order (later on top).
  std::vector<Object*> UiDrawList() const;
  Physics& GetPhysics();

  // --- services -----------------------------------------------------------------------
  Time& GetTime() { return time_; }
  Input& GetInput() { return input_; }
  Camera& GetCamera() { return camera_; }
  SettingsStore& Settings() { return *settings_; }
  Random& Rand() { return random_; }
  eng::Log& GetLog() { return log_; }
  const SoundCatalogue& Sounds() const { return sounds_; }
  SoundCatalogue& Sounds() { return sounds_; }
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  const WorldOptions& Options() const { return options_; }

  struct Impl;
  /// Engine-internal state; for the engine's own sources only.
  Impl& Internal() { return *impl_; }

 private:
  bool Halted() const;
  void EndPhase();
  void Compact();
  void RunCreated(const std::vector<Object*>& objs);
  std::filesystem::path ScenePath(const std::string& name, std::string& why) const;
  bool Stage(const std::string& name, std::vector<Object*>& objects, std::string& error);
  bool LoadNow(const std::string& name);
  void RunPendingLoads();
  void RunStarts();
  template <class Fn>
  void ForEachRunning(Fn fn);
  void FixedStep();
  void DispatchContacts();
  bool ButtonGate(Object* o) const;
  void DispatchButtons();
  void RunDue();
  void Animate();

  std::unique_ptr<Impl> impl_;
  WorldOptions options_;
  std::uint32_t serial_ = 0;
  std::string sceneName_;
  std::optional<std::string> pendingLoad_;
  Time time_;
  Input input_;
  Camera camera_;
  std::unique_ptr<SettingsStore> settings_;
  Random random_;
  eng::Log log_;
  SoundCatalogue sounds_;
  Vec2 gravity_{0, -9.81f};
  bool quit_ = false;
  friend class Object;
  friend class Behaviour;
};

}  // namespace eng
