/*
 * Walks the game from its logo scene through menus, maps and stations by pressing buttons through
 * g_ and waiting for scenes through h_. The tables at the top turn path, station and difficulty
 * numbers into button and scene names, which the Strada methods then use. Each leg assumes that
 * the one before it left the game on the right screen, so the calls must follow the road: menu,
 * hub door, stations, panel. Tutta and Memoria chain the legs in that order and stop at the first
 * that does not succeed. The free functions at the end turn a finished run into script and
 * settings lines.
 */
#include "tests/support/Strada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zbtest {

namespace {

// PercorsoN finds a row by position, numero - 1, so the rows must stay in numero order. The last
// number of each row is twice its station count: 4 gives 8, 3 gives 6.
const Percorso kPercorsi[] = {
    {1, "buttonContare", "MenuMate0.1", "sequenza0", "fineLivello0", "errori1", "buttonAvanti", 4, 8},
    {2, "buttonSomma", "MenuMate1.1", "sequenza", "fineLivello1", "errori2", "ButtonAvanti", 4, 8},
    {3, "buttonSotrazione", "MenuMate2.1", "sequenza2", "fineLivello2", "errori3", "ButtonAvanti", 4, 8},
    {4, "buttonEntrambe", "MenuMate3.1", "sequenza3", "fineLivello3", "errori4", "ButtonAvanti", 3, 6},
};

// The game each station opens: easy (and never chosen), medium, hard.
const char* const kStazioni[4][4][3] = {
    {{"Mate1.0", "Mate0.1.1", "Mate2.0.1"},
     {"Mate0.2", "Mate0.2.1", "Mate2.2"},
     {"Mate0.1", "Mate0.3.1", "Mate3.2"},
     {"Mate1.3", "Mate1.1.0", "Mate2.4"}},
    {{"Mate2.0", "Mate2.0.1", "Mate3.0.1"},
     {"Mate2.2", "Mate2.2", "Mate3.1"},
     {"Mate3.2.0", "Mate3.2", "Mate2.1"},
     {"Mate2.4", "Mate2.4", "Mate3.4"}},
    {{"Mate3.0", "Mate3.0.1", "Mate1.1.1"},
     {"Mate3.1", "Mate3.1", "Mate0.3.1"},
     {"Mate2.1", "Mate2.1", "Mate0.1.1"},
     {"Mate3.4", "Mate3.4", "Mate0.2"}},
    {{"Mate4.0", "Mate4.0", "Mate4.0"}, {"Mate4.1", "Mate4.1", "Mate4.1"}, {"Mate4.2", "Mate4.2", "Mate4.2"}, {}},
};

// The replay buttons of each map, station by station.
const char* const kReplay[4][4] = {
    {"fioriButton", "interrogativoButton", "bambiniButton", "personeButton"},
    {"_pesci", "_rane", "_cruci", "_cactus"},
    {"_api", "_treno", "_camion", "_diamante"},
    {"_dischi", "_asteroidi", "_alieni", nullptr},
};

// Indexed by Colonna(livello), so the order must match the difficulty columns of kStazioni.
const char* const kLivelli[] = {"facileButton", "medioButton", "difficileButton"};
const char* const kPorteMemoria[] = {"livello1", "livello2", "livello3"};

// Folds 0 and 1 into the easy column; 2 gives column 1 and anything higher gives column 2.
int Colonna(int livello) { return livello <= 1 ? 0 : livello == 2 ? 1 : 2; }

// Returns false so that a wait and its failure message fit in one expression: the right side of ||
// runs, and records the failure, just when the wait did not succeed.
bool Fallito(const std::string& perche) {
  ADD_FAILURE() << perche;
  return false;
}

}  // namespace

// There is no range check: numero must be 1 to 4.
const Percorso& PercorsoN(int numero) { return kPercorsi[numero - 1]; }

// Path and station count from 1. For example, path 1, station 2, livello 2 reads
// kStazioni[0][1][1], "Mate0.2.1". Path 4 has three stations; its fourth row holds null pointers,
// which must not reach std::string, so keep stazione within Percorso::stazioni.
std::string ScenaDellaStazione(int percorso, int stazione, int livello) {
  return kStazioni[percorso - 1][stazione - 1][Colonna(livello)];
}

std::string StoriaPrimaDi(int percorso, int stazione) {
  if (percorso != 4 || stazione == 1) return "";
  return stazione == 2 ? "Sequenza10" : "Sequenza11";
}

bool Strada::FinoAlMenu() {
  if (!h_.Open("Logo")) return false;
  if (!h_.WaitForScene("Menu", 10)) {
    ADD_FAILURE() << "the logo never led to the main menu; the scene is \"" << h_.Scene() << "\"";
    return false;
  }
  // The title card comes first on the first entry of a run; the buttons follow it.
  for (int i = 0; i < 60 * 10 && !Premibile(h_, "_nuovaPartita"); ++i) h_.Step();
  // The loop ends either because the button became pressable or because its 600 steps ran out, so
  // the button is tested once more to tell the two apart.
  return Premibile(h_, "_nuovaPartita") || Fallito("the main menu shows no buttons");
}

bool Strada::ScegliLivello(int livello) {
  return g_.Premi("_menuOpzioni") && g_.Premi(kLivelli[Colonna(livello)], 2);
}

bool Strada::NuovaPartita(int livello) {
  if (!ScegliLivello(livello) || !g_.Premi("_nuovaPartita", 2)) return false;
  // The story runs by itself to its last scene, which waits for its Home button.
  if (!h_.WaitForScene("Sequenza4", 60)) {
    ADD_FAILURE() << "the intro story stopped at \"" << h_.Scene() << "\"";
    return false;
  }
  return Home("MenuMate");
}

bool Strada::Home(const std::string& scena) {
  if (!g_.Premi("home", 5)) return false;
  return h_.WaitForScene(scena, 1) || Fallito("Home led to \"" + h_.Scene() + "\"");
}

bool Strada::Porta(int percorso) {
  const Percorso& p = PercorsoN(percorso);
  if (!g_.Premi(p.porta, 2)) return false;
  return h_.WaitForScene(p.mappa, 1) ||
         Fallito("the door of path " + std::to_string(percorso) + " led to \"" + h_.Scene() + "\"");
}

// Shared by Stazione and Replay, which have already pressed the button that leads to the scene.
// The first wait is long enough in scope to cover whatever runs between map and game, such as a
// story scene.
Strada::Esito Strada::Gioca(const std::string& scena, const std::string& mappa) {
  if (!h_.WaitForScene(scena, 40)) {
    ADD_FAILURE() << "\"" << scena << "\" never loaded; the scene is \"" << h_.Scene() << "\"";
    return Esito::Fallita;
  }
  if (!g_.GiocaPartita()) return Esito::Fallita;
  // The game goes back to its map; the last game of the mixed path goes through the finale.
  if (!h_.WaitForScene(mappa, 30)) {
    ADD_FAILURE() << "after \"" << scena << "\" the road is at \"" << h_.Scene() << "\", not \"" << mappa << "\"";
    return Esito::Fallita;
  }
  return Esito::Giocata;
}

// Writes perche_ when it returns false and leaves it alone otherwise, so an older reason survives
// a later success. Read Perche() after a NonPronta result.
bool Strada::Pronta(const std::string& scena) {
  if (!h_.World().SceneExists(scena)) perche_ = "scene \"" + scena + "\" is not built yet";
  else if (!Giocatore::Conosce(scena)) perche_ = "the scripted player cannot play \"" + scena + "\" yet";
  else return true;
  return false;
}

Strada::Esito Strada::Stazione(int percorso, int stazione, int livello) {
  const Percorso& p = PercorsoN(percorso);
  const std::string scena = ScenaDellaStazione(percorso, stazione, livello);
  // Must come before the button press: a NonPronta result then leaves the game on the map, where
  // the caller can carry on.
  if (!Pronta(scena)) return Esito::NonPronta;
  // Reward visits show the play button after their star effect.
  if (!g_.Premi(p.play, 10)) return Esito::Fallita;
  const Esito e = Gioca(scena, p.mappa);
  if (e == Esito::Giocata) giocate_.push_back(scena);
  return e;
}

// Unlike Stazione, does not add the scene to giocate_, so replays stay out of the list of stations
// played.
Strada::Esito Strada::Replay(int percorso, int stazione, int livello) {
  const Percorso& p = PercorsoN(percorso);
  const std::string scena = ScenaDellaStazione(percorso, stazione, livello);
  if (!Pronta(scena)) return Esito::NonPronta;
  if (!g_.Premi(kReplay[percorso - 1][stazione - 1], 2)) return Esito::Fallita;
  return Gioca(scena, p.mappa);
}

bool Strada::Pannello() {
  if (!g_.Premi("livelloSuccessivo", 25)) return false;
  return h_.WaitForScene("MenuMate", 1) || Fallito("the panel led to \"" + h_.Scene() + "\"");
}

bool Strada::LivelloMemoria(int livello) {
  if (!g_.Premi(kPorteMemoria[livello - 1], 2)) return false;
  const std::string coppie = "Memory" + std::to_string(livello) + ".0", richiamo = "Memory" + std::to_string(livello) + ".1";
  if (!h_.WaitForScene(coppie, 1)) {
    ADD_FAILURE() << "the door of level " << livello << " led to \"" << h_.Scene() << "\"";
    return false;
  }
  if (!g_.GiocaPartita()) return false;
  // Compared without a wait, so GiocaPartita has to return with the recall scene already current.
  if (h_.Scene() != richiamo) {
    ADD_FAILURE() << "the pairs game of level " << livello << " led to \"" << h_.Scene() << "\"";
    return false;
  }
  // The recall game ends in its own scene, where the level-complete panel's button is pressed
  // next; a different scene here means the level did not end that way.
  if (!g_.GiocaPartita() || h_.Scene() != richiamo) return false;
  if (!g_.Premi("livelloCompletatoHome", 5)) return false;
  return h_.WaitForScene("MenuMemory", 1);
}

}  // namespace zbtest

namespace zbtest {

Strada::Esito Strada::Tutta(int livello) {
  if (!FinoAlMenu() || !NuovaPartita(livello)) return Esito::Fallita;
  for (int numero = 1; numero <= 4; ++numero) {
    if (!Porta(numero)) return Esito::Fallita;
    for (int k = 1; k <= PercorsoN(numero).stazioni; ++k)
      if (const Esito e = Stazione(numero, k, livello); e != Esito::Giocata) {
        // Puts the place before the reason Pronta stored, for example: station 3 of path 3: scene
        // "Mate2.1" is not built yet.
        if (e == Esito::NonPronta) perche_ = "station " + std::to_string(k) + " of path " + std::to_string(numero) + ": " + perche_;
        return e;
      }
    if (!Pannello()) return Esito::Fallita;
  }
  return Esito::Giocata;
}

bool Strada::Memoria() {
  if (!FinoAlMenu() || !g_.Premi("memoriaButton") || !h_.WaitForScene("MenuMemory", 1)) return false;
  for (int livello = 1; livello <= 3; ++livello)
    if (!LivelloMemoria(livello)) return false;
  return Home("Menu");
}

std::vector<std::string> CopioneConFoto(Harness& h, const std::filesystem::path& cartella) {
  // The frame each input line was fed before, from its time.
  const double passo = h.FrameTime(1);
  // Rounding to the nearest frame matters: a time printed in decimals can divide to slightly under
  // a whole number, and truncation would put the input one frame early.
  std::vector<std::pair<std::int64_t, std::string>> righe;
  for (const std::string& r : h.InputScript())
    righe.emplace_back(std::llround(std::stod(r.substr(0, r.find(' '))) / passo), r);
  const auto& visite = h.Visits();
  const std::int64_t adesso = h.World().GetTime().FrameCount();
  std::vector<std::pair<std::int64_t, std::string>> foto;
  for (std::size_t i = 0; i < visite.size(); ++i) {
    // A visit covers the frames from da up to but not including a, the start of the next visit;
    // the last one ends at the current frame.
    const std::int64_t da = visite[i].frame, a = i + 1 < visite.size() ? visite[i + 1].frame : adesso;
    if (a == da) continue;  // a scene that hands over within its own load
    std::int64_t quando = a - 1;
    for (const auto& [f, r] : righe)
      if (f >= da && f < a) {
        // For a visit over frames 100 to 249, a first input at 130 gives a shot at 129, one at 100
        // stays at 100 rather than falling into the previous scene, and no input gives 249.
        quando = std::max(da, f - 1);
        break;
      }
    // Pads to three digits, so 7 becomes 007. The number is the visit's position, so skipped
    // visits leave gaps.
    std::string numero = std::to_string(i + 1);
    numero.insert(0, numero.size() < 3 ? 3 - numero.size() : 0, '0');
    foto.emplace_back(quando, "shot " + (cartella / (numero + "_" + visite[i].scene + ".png")).string());
  }
  std::vector<std::string> out;
  // Merges two lists by frame, with j marking the next shot to write. On equal frames the shot
  // goes first, so that the picture precedes the input.
  std::size_t j = 0;
  for (const auto& [f, r] : righe) {
    for (; j < foto.size() && foto[j].first <= f; ++j) {
      char at[40];
      std::snprintf(at, sizeof at, "%.6f ", h.FrameTime(foto[j].first));
      out.push_back(at + foto[j].second);
    }
    out.push_back(r);
  }
  // Shots later than the last input, such as that of a closing scene without any, are still
  // waiting here.
  for (; j < foto.size(); ++j) {
    char at[40];
    std::snprintf(at, sizeof at, "%.6f ", h.FrameTime(foto[j].first));
    out.push_back(at + foto[j].second);
  }
  return out;
}

// Lines keep the order in which All() yields the entries; nothing is sorted here.
std::vector<std::string> RigheImpostazioni(Harness& h) {
  std::vector<std::string> out;
  for (const auto& [k, v] : h.World().Settings().All()) out.push_back(k + "=" + std::to_string(v));
  return out;
}

}  // namespace zbtest
