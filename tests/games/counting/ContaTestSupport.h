#pragma once
// Playing the counting games as a child: count the pictures, wait for the numbers, tap the
// one that says how many.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/counting/Mate1GameManager.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace conta {

/// Stand-in hub and maps first, so what a game saved is seen before any map reads it.
inline zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) {
  return gioco::Opzioni(seed, {"games/counting/scenes/conta", "games/counting/scenes"});
}

/// A copy of a shipped scene, changed, in a folder of its own that goes when the copy does.
class CopiaScena : public zbtest::SceneEdit {
 public:
  CopiaScena(const std::string& scena, const std::function<void(nlohmann::json&)>& cambia) { Copy(scena, cambia); }
  const std::filesystem::path& Cartella() const { return Dir(); }
};

/// The controller's fields in a scene file.
inline nlohmann::json& Campi(nlohmann::json& doc) {
  for (auto& o : doc["objects"])
    if (o["name"] == "gioco") return o["scripts"][0]["fields"];
  throw std::runtime_error("no controller in the scene");
}

/// Harness options that play `copia` in place of the shipped scene.
inline zbtest::HarnessOptions Opzioni(const CopiaScena& copia, std::uint64_t seed = 12345) {
  zbtest::HarnessOptions o = Opzioni(seed);
  o.extraSceneDirs.insert(o.extraSceneDirs.begin(), copia.Cartella());
  return o;
}

/// A copy of `scena` whose count bag is `conteggi` (at least six counts, as the scene check asks).
inline CopiaScena ConConteggi(const std::string& scena, std::vector<int> conteggi) {
  return CopiaScena(scena, [&](nlohmann::json& doc) { Campi(doc)["nInt"] = conteggi; });
}

/// The controller's state the tests set up or read, for any of the four classes.
struct Controllo {
  std::function<std::vector<int>&(zbtest::Harness&)> conteggi;  ///< nInt, the count bag
  std::function<bool&(zbtest::Harness&)> test;
  std::function<int(zbtest::Harness&)> errori;
};

template <class G>
Controllo Di() {
  return {[](zbtest::Harness& h) -> std::vector<int>& { return h.Script<G>("gioco").nInt; },
          [](zbtest::Harness& h) -> bool& { return h.Script<G>("gioco").test; },
          [](zbtest::Harness& h) { return h.Script<G>("gioco").errori; }};
}

inline std::string Fiore(int k) { return "fiore" + std::to_string(k); }
inline std::string Numero(int k) { return "numero" + std::to_string(k); }
inline std::string Bottone(int k) { return "button" + std::to_string(k); }

/// How many counting pictures the child sees.
inline int Contati(zbtest::Harness& h) {
  int n = 0;
  for (int k = 1; k <= 10; ++k) n += h.Shown(Fiore(k));
  return n;
}

/// The number slot k shows (its picture is the number's own, "num<v>"), or -1.
inline int Valore(zbtest::Harness& h, int k) {
  const std::string& pic = h.Get(Numero(k)).GetSprite()->picture;
  return pic.rfind("num", 0) == 0 ? std::stoi(pic.substr(3)) : -1;
}

/// The slot showing the count on screen, or 0.
inline int SlotGiusto(zbtest::Harness& h) {
  const int n = Contati(h);
  for (int k = 1; k <= 3; ++k)
    if (Valore(h, k) == n) return k;
  return 0;
}

/// A slot showing a wrong number, other than slot `tranne`, or 0.
inline int SlotSbagliato(zbtest::Harness& h, int tranne = 0) {
  const int n = Contati(h);
  for (int k = 1; k <= 3; ++k)
    if (k != tranne && Valore(h, k) != n) return k;
  return 0;
}

inline bool Usabile(zbtest::Harness& h, int k) { return gioco::Usabile(h, Bottone(k)); }

using gioco::Effetti;
using gioco::StelleMostrate;

/// From a round's set-up to its usable buttons (the third reveal step at 1.8 s).
inline void AttendiNumeri(zbtest::Harness& h) { h.Advance(1.85); }

/// Taps the right number of the round on screen.
inline void Tocca(zbtest::Harness& h) {
  const int k = SlotGiusto(h);
  ASSERT_NE(k, 0) << "no slot shows " << Contati(h);
  h.Tap(Bottone(k));
}

/// The next round (set up by Next, 1 s after a right tap) counts `n`.
inline void Prossimo(zbtest::Harness& h, const Controllo& c, int n) { c.conteggi(h) = {n}; }

/// Plays the six rounds of a game from its first set-up: `sbagli` wrong taps in the first
/// round, then the right number every round. Ends 1 s after the sixth tap.
inline void GiocaPartita(zbtest::Harness& h, int sbagli = 0) {
  for (int round = 1; round <= 6; ++round) {
    AttendiNumeri(h);
    if (round == 1)
      for (int i = 0, primo = 0; i < sbagli; ++i) {
        const int k = SlotSbagliato(h, primo);
        h.Tap(Bottone(k));
        primo = k;
      }
    Tocca(h);
    h.Advance(1.05);
  }
}

/// Opens `scena` with the arithmetic music playing; the first round is set up.
inline eng::AudioSource& ApriConMusica(zbtest::Harness& h, const std::string& scena) {
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  EXPECT_TRUE(h.Open(scena));
  h.Step();
  return musica;
}

}  // namespace conta
