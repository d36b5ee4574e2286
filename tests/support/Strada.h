#pragma once
// The road of the whole game, walked as a child walks it: the logo and the main menu, a
// difficulty and a new game, the intro story, the hub, each path's map and its stations
// one after another, the completion panels, and the memory section's levels. Each leg is
// one call, so that a test can look at the screen and the saved keys between legs; the
// games on the way are played by a Giocatore.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Giocatore.h"
#include "tests/support/Harness.h"

namespace zbtest {

/// The four paths, as the hub and the settings know them.
struct Percorso {
  int numero;
  const char* porta;        ///< the hub's button
  const char* mappa;        ///< the map scene
  const char* progresso;    ///< the progress key
  const char* finito;       ///< the path finished flag
  const char* errori;       ///< the path error tally
  const char* play;         ///< the map's play button
  int stazioni;
  int completo;             ///< the progress state of a complete path
};
const Percorso& PercorsoN(int numero);

/// The game scene that station `stazione` of path `percorso` opens at difficulty
/// `livello` (0 and 1 easy, 2 medium, 3 hard).
std::string ScenaDellaStazione(int percorso, int stazione, int livello);
/// The story scene the mixed path's walk passes through on its way to a station, or "".
std::string StoriaPrimaDi(int percorso, int stazione);

class Strada {
 public:
  Strada(Harness& h, Giocatore& g) : h_(h), g_(g) {}

  /// From the first scene "Logo" to the main menu with its buttons shown.
  bool FinoAlMenu();
  /// Main menu: the difficulty, then new game; the intro story played through to the hub.
  bool NuovaPartita(int livello);
  /// Main menu: the difficulty alone (the panel closes again).
  bool ScegliLivello(int livello);
  /// Hub: the door of a path, to its map.
  bool Porta(int percorso);

  enum class Esito { Giocata, NonPronta, Fallita };
  /// On the map: play, the walk (and story scene), the station's game played through to
  /// the map again, the finale included. NonPronta, touching nothing, when the game's
  /// scene does not exist yet or the player cannot play it yet; `Perche()` says which.
  Esito Stazione(int percorso, int stazione, int livello);
  /// On the map of a finished path: the replay button of a station, its game played
  /// through, back to the map.
  Esito Replay(int percorso, int stazione, int livello);
  const std::string& Perche() const { return perche_; }
  /// The completion panel's next control, to the hub.
  bool Pannello();
  /// Back one screen by the Home button, to `scena`.
  bool Home(const std::string& scena);

  /// Memory title scene: a level's pairs game, its recall game and the level-complete
  /// panel, then Home to the title scene.
  bool LivelloMemoria(int livello);

  /// The whole road in one go, from "Logo" to the hub after the final panel: Giocata, or
  /// where and why it stopped (`Perche()`).
  Esito Tutta(int livello);
  /// The memory section from "Logo": the main menu's door, the three levels, back to the
  /// main menu.
  bool Memoria();
  /// The stations played so far, in order.
  const std::vector<std::string>& Giocate() const { return giocate_; }

 private:
  Esito Gioca(const std::string& scena, const std::string& mappa);
  bool Pronta(const std::string& scena);
  Harness& h_;
  Giocatore& g_;
  std::string perche_;
  std::vector<std::string> giocate_;
};

/// The input of the harness's run so far as a --script for the program, with a `shot`
/// line for each scene visit that lasted a moment: just before the child's first move in
/// it, or at its last frame. The pictures go to `cartella`, numbered in road order.
std::vector<std::string> CopioneConFoto(Harness& h, const std::filesystem::path& cartella);
/// The settings as the program's settings file holds them: "key=value" lines by key.
std::vector<std::string> RigheImpostazioni(Harness& h);

}  // namespace zbtest
