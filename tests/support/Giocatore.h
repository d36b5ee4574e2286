#pragma once
// The scripted player: a child who plays every game of the house through the harness,
// looking only at what the screen shows (the numbers and signs on the pictures, where
// things stand, which buttons can be pressed) and answering with real taps and drags.
// It answers right, or, when asked to, makes a given number of mistakes in each game
// first, and counts them, so that a test can hold them against the saved tallies.
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "tests/support/Harness.h"

namespace zbtest {

/// What a child reads on the named object: the label drawn on the picture it shows (a
/// number, a sign), else the picture's own name; "" when the object is absent or hidden.
std::string Vede(Harness& h, const std::string& name);
/// The number the named object shows, or -1 when it shows none.
int Numero(Harness& h, const std::string& name);
/// The named button is shown and can be pressed.
bool Premibile(Harness& h, const std::string& name);

class Strategia;

class Giocatore {
 public:
  /// `sbagliPerPartita`: mistakes to make at the first chances of every game visit.
  explicit Giocatore(Harness& h, int sbagliPerPartita = 0);
  ~Giocatore();
  Giocatore(const Giocatore&) = delete;
  Giocatore& operator=(const Giocatore&) = delete;

  /// A strategy knows how to play this scene.
  static bool Conosce(const std::string& scene);

  /// Plays the game of the scene on screen until another scene loads, or until the game
  /// shows the panel that ends it (the memory section's level-complete panel). False,
  /// with a test failure, when no strategy knows the scene or `maxSeconds` pass first.
  bool GiocaPartita(double maxSeconds = 900);
  /// Waits until the named button can be pressed and taps it; false (and a test failure)
  /// when it cannot within `maxSeconds`.
  bool Premi(const std::string& name, double maxSeconds = 30);

  /// Mistakes made so far, over every game played: those it meant to make, and those the
  /// screen could not tell it from a right answer.
  int Sbagli() const { return sbagli_; }
  /// The mistakes among them that it meant to make.
  int SbagliVoluti() const { return voluti_; }
  Harness& H() { return h_; }

  // For the strategies.
  /// A mistake is still due in this game visit.
  bool DeveSbagliare() const { return daSbagliare_ > 0; }
  /// Counts a mistake just made; `voluto` false for one the screen gave no way to avoid.
  void HaSbagliato(bool voluto = true);
  /// Drags from `da` to `a` in steps short enough for the dragged object to stay under
  /// the finger.
  void Trascina(eng::Vec2 da, eng::Vec2 a);
  /// Drags the named object from where it stands to `a`.
  void Trascina(const std::string& oggetto, eng::Vec2 a);

 private:
  Harness& h_;
  const int sbagliPerPartita_;
  int sbagli_ = 0, voluti_ = 0, daSbagliare_ = 0;
};

}  // namespace zbtest
