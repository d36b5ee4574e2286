#pragma once
// Moving decorations that scenes carry in their data: looping and drifting backgrounds,
// smoke and planes. None takes input, reads a key or plays a sound.
#include <vector>

#include "engine/Registry.h"
#include "engine/World.h"

namespace zb {

/// A background that slides down by `clamppos` and jumps back, in step with the game
/// clock since program start (so its phase on entry depends on the run so far).
class BG : public eng::Behaviour {
 public:
  float speed = 0.1f;
  float clamppos = 0;
  eng::Vec2 startPosition;

  void Start() override;
  void FixedUpdate() override;

 private:
  bool segnalato_ = false;
};

/// A background that drifts down at a constant speed on its own physics body.
class Sfondo : public eng::Behaviour {
 public:
  eng::Ref<eng::Body> rb;
  /// Always this; the scene cannot change it.
  static constexpr float speed = -0.2f;

  void Start() override;
  void Update() override {}
};

/// A smoke puff: removes its own object 2 s after it starts.
class Fumo : public eng::Behaviour {
 public:
  static constexpr double kDurata = 2.0;
  void Start() override;
  void Update() override {}
};

/// One random smoke puff every 0.5 s at `puntoOrigineFumo`, from 1 s after the start.
class GeneratoreFumoScript : public eng::Behaviour {
 public:
  float tempoIntervallo = 0;
  float tempoIniziale = 0;
  eng::Template fumo;
  eng::Ref<eng::Object> puntoOrigineFumo;
  std::vector<eng::Template> listaFumo;

  void Start() override;
  /// Asks for GeneraFumo after `tempoIniziale`, then every `tempoIntervallo`.
  void IniziaGenerareFumo();
  /// Picks a template and makes a puff at the origin point.
  void GeneraFumo();
  /// Draws the next template into `fumo`: entries 0, 1, 2, and 3 for any higher draw.
  const eng::Template& ScegliFumo();
};

/// One plane every `spawTime` seconds at its own position, from 2 s after the start.
class GeneratoreAereo : public eng::Behaviour {
 public:
  float spawTime = 0;
  eng::Template aereo;

  static constexpr double kPrimoAereo = 2.0;

  void Start() override;
  void IniziaGenerareAerei();
  void GeneraAereo();
};

/// What a plane template carries to fly: a steady velocity on its body, and it removes
/// itself once it has crossed the view.
class Aereo : public eng::Behaviour {
 public:
  eng::Vec2 velocita{-1.5f, 0};
  float durata = 16;

  void Start() override;
};

}  // namespace zb
