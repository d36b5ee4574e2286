#pragma once
// What the tests of the two countdown games ("Mate2.4", "Mate3.4") share: the answers'
// names, homes and slots, the scripted draws of the answers' part of a round, a visit played
// as a child plays it (drag an answer, wait on the countdown), and the checks of the frame
// both games run on: the label, the bonus clocks, the split tally, the lose panel, Home, the
// texts and the scene's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common/countdown/CountdownGame.h"
#include "common/countdown/GatedAnswer.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace countdown {

using eng::Vec2;

/// The operation's three slots.
inline constexpr std::array<Vec2, 3> kCaselle{{{-5, 1.1f}, {0, 1.1f}, {5, 1.1f}}};
inline constexpr double kFrame = 1.0 / 60.0;
// From a right drop to the next round's answers usable: 2.3 s + 0.8 s + 2.0 s, and a frame.
inline constexpr double kGiro = 5.1 + kFrame;

/// Where answer k (4..8) waits.
inline Vec2 Casa(int k) { return {-6.0f + 3.0f * float(k - 4), -3.3f}; }
/// "primo" .. "ottavo", the scene's names of the terms (1..3) and the answers (4..8).
inline std::string Ordinale(int k) {
  static const char* nomi[] = {"primo", "secondo", "terzo", "quarto", "quinto", "sesto", "settimo", "ottavo"};
  return nomi[k - 1];
}
inline std::string Numero(int k) { return Ordinale(k) + "Numero"; }
inline std::string Orologio(int k) { return Ordinale(k) + "Orologio"; }
inline std::string NumeroOrologio(int k) { return Ordinale(k) + "NumeroOrologio"; }

/// Appends the scripted value that makes the integer range [a, b) give k.
inline void Tiro(std::vector<double>& out, int k, int a, int b) { out.push_back((k - a + 0.5) / double(b - a)); }

/// The answers' part of a round's draws, made alike in both games after the operation.
struct Risposte {
  bool dueGiuste = false;
  /// Every draw of r5 (with one right answer), r6, r7 and r8, redrawn ones included.
  std::vector<int> altri;
  /// The answer position (1..5) of answers 4..8; position 1 carries the missing value.
  std::array<int, 5> posizioni{1, 2, 3, 4, 5};
  int d = 0, e = 0;                     ///< the clock choice: d below 60 puts one clock
  std::array<int, 5> f{0, 0, 0, 0, 0};  ///< bonus draws of answers 4..8: below 70 gives 5 s
  int rivelati = 5;                     ///< answers shown, each making its bonus draw

  /// The draws of a round whose other values are drawn from 0 .. nMax - 1.
  void TiriRisposte(std::vector<double>& out, int nMax) const {
    Tiro(out, dueGiuste ? 0 : 99, 0, 100);
    for (int v : altri) Tiro(out, v, 0, nMax);
    std::vector<int> borsa{1, 2, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
      const auto it = std::find(borsa.begin(), borsa.end(), posizioni[static_cast<std::size_t>(i)]);
      Tiro(out, static_cast<int>(it - borsa.begin()), 0, static_cast<int>(borsa.size()));
      borsa.erase(it);
    }
    Tiro(out, d, 0, 100);
    Tiro(out, e, 0, 100);
    for (int i = 0; i < rivelati; ++i) Tiro(out, f[static_cast<std::size_t>(i)], 0, 100);
  }
};

/// The draws of the rounds `giri` (the game's own round type, with its Tiri), in turn.
template <class Giro>
std::vector<double> Tiri(std::initializer_list<Giro> giri) {
  std::vector<double> out;
  for (const Giro& g : giri) g.Tiri(out);
  return out;
}

/// A countdown game opened with the arithmetic music playing, as the map leaves it. The
/// game's own test names where the shadow is and what it stands for.
template <class C>
class Visita {
 public:
  zbtest::Harness h;
  eng::AudioSource* musica = nullptr;

  /// `scena` is the game's scene, `risposta` the answers' name after the ordinal ("Vaso").
  Visita(const char* scena, const char* risposta, zbtest::HarnessOptions o)
      : h(std::move(o)), scena_(scena), risposta_(risposta) {}
  virtual ~Visita() = default;

  /// The slot (1..3) of the operation term showing a shadow, or 0.
  virtual int Ombra() = 0;
  /// The number the shadow stands for, worked out from the two shown; -1 when none.
  virtual int Cercato() = 0;

  void Apri() {
    musica = &gioco::MusicaAvviata(h);
    ASSERT_TRUE(h.Open(scena_));
  }
  const char* Scena() const { return scena_; }
  C& Controllore() { return h.Script<C>("gioco"); }
  float Tempo() { return Controllore().tempoCorrente; }
  double Adesso() { return h.World().GetTime().Now(); }
  const eng::AudioSource& Effetti() { return gioco::Effetti(h); }
  eng::Text& Etichetta() { return *h.Get("countDownText").GetText(); }
  const std::string& Figura(const std::string& nome) { return h.Get(nome).GetSprite()->picture; }
  const std::string& Stato(const std::string& nome) { return h.Get(nome).GetAnimator()->CurrentState(); }
  int StelleMostrate() { return gioco::StelleMostrate(h); }

  /// The object of answer k (4..8), or of term k (1..3).
  std::string Risposta(int k) const { return Ordinale(k) + risposta_; }
  /// The number a child reads on a number object, or -1.
  int Valore(const std::string& numero) { return gioco::Indice(Controllore().elencoNumeri, h, numero); }
  /// The shown answers carrying `value`.
  std::vector<int> RisposteCon(int value) {
    std::vector<int> out;
    for (int k = 4; k <= 8; ++k)
      if (h.Shown(Risposta(k)) && Valore(Numero(k)) == value) out.push_back(k);
    return out;
  }
  int RispostaGiusta() {
    auto v = RisposteCon(Cercato());
    return v.empty() ? 0 : v.front();
  }
  int RispostaSbagliata() {
    for (int k = 4; k <= 8; ++k)
      if (h.Shown(Risposta(k)) && Valore(Numero(k)) != Cercato()) return k;
    return 0;
  }
  bool RispostaA(int k, Vec2 p) {
    const Vec2 at = h.Get(Risposta(k)).Position();
    return std::fabs(at.x - p.x) < 1e-3f && std::fabs(at.y - p.y) < 1e-3f;
  }
  bool Collider(int k) { return h.Get(Risposta(k)).GetCollider()->enabled; }
  Vec2 Casella(int slot) { return kCaselle[static_cast<std::size_t>(slot - 1)]; }

  /// Finger down on the answer, slides in small steps so it stays on it; not released.
  void Prendi(int k, Vec2 to) {
    const Vec2 from = h.Get(Risposta(k)).Position();
    h.TouchDown(from);
    const Vec2 d = to - from;
    const int steps = std::max(1, static_cast<int>(std::ceil(d.Length() / 0.4f)));
    for (int i = 1; i <= steps; ++i) h.TouchMove(from + d * (float(i) / float(steps)));
  }
  void Trascina(int k, Vec2 to) {
    Prendi(k, to);
    h.TouchUp(to);
  }
  void Giusta() { Trascina(RispostaGiusta(), Casella(Ombra())); }
  void Sbagliata() { Trascina(RispostaSbagliata(), Casella(Ombra())); }
  /// True when answer k follows a finger: picked up, moved by `scarto` from home, put back.
  bool SiSposta(int k, Vec2 scarto) {
    const Vec2 accanto = Casa(k) + scarto;
    Prendi(k, accanto);
    const bool spostato = RispostaA(k, accanto);
    h.TouchUp(accanto);
    return spostato;
  }
  /// Holds the finger until the countdown reads at most `seconds`.
  void AspettaTempo(float seconds) {
    while (Tempo() > seconds) h.Step();
  }
  void AspettaFinoA(double t) {
    while (Adesso() < t) h.Step();
  }
  void AspettaPannello() {
    while (!h.Shown("pannello")) h.Step();
  }

 private:
  const char* scena_;
  const char* risposta_;
};

// --- the frame's checks, played on either game --------------------------------------------

/// A step of the countdown label: stepped until fewer than `sotto` seconds are left.
struct CasoEtichetta {
  float sotto;
  const char* prima;  // the label on the frame before
  const char* testo;
  bool rosso;
};

/// The label read through `casi` in turn, with its colour and the clock's enlarging.
template <class G>
void EtichettaNelTempo(G& g, std::initializer_list<CasoEtichetta> casi) {
  const eng::Color normale = g.Controllore().coloreNumeroOrologio;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.testo);
    std::string prima;
    while (g.Tempo() >= c.sotto) {
      prima = g.Etichetta().text;
      g.h.Step();
    }
    EXPECT_EQ(prima, c.prima);
    EXPECT_EQ(g.Etichetta().text, c.testo);
    EXPECT_EQ(g.Etichetta().color, c.rosso ? zb::CountdownGame::kRosso : normale);
    EXPECT_EQ(g.Stato("_orologio"), c.rosso ? "Ingrandito" : "Normale") << "the clock enlarges in the last ten";
  }
}

/// The clocks shown on answers 4..8 after the reveal: on `orologi`, worth 10 s on `dieci`.
template <class G>
void OrologiMostrati(G& g, const std::vector<int>& orologi, const std::vector<int>& dieci) {
  for (int k = 4; k <= 8; ++k) {
    const bool conOrologio = std::count(orologi.begin(), orologi.end(), k) != 0;
    const bool vale10 = std::count(dieci.begin(), dieci.end(), k) != 0;
    EXPECT_EQ(g.h.Shown(Orologio(k)), conOrologio) << k;
    if (conOrologio) {
      EXPECT_EQ(g.Figura(NumeroOrologio(k)), vale10 ? "m24_bonus10" : "m24_bonus5") << k;
    }
    EXPECT_EQ(g.Controllore().Answer(k)->secondi, conOrologio ? (vale10 ? 10 : 5) : 0) << k;
  }
}

/// A right drop with a clock on its answer, or none.
struct CasoBonus {
  const char* nome;
  float a;         // seconds left at the drop (0: as soon as the answers are usable)
  int orologio;    // the right answer's clock: 0 none, 5 or 10
  bool rossoDopo;  // the label is red on the next frame
};

/// Each case dropped on answer 4, the right one of `giro` (whose clock draws it sets): the
/// seconds added, the bonus label and the swinging clock for 1.5 s. `spegneOrologio`: the
/// collected clock goes with the drop.
template <class G, class Giro>
void BonusRaccolto(std::initializer_list<CasoBonus> casi, double pronti, bool spegneOrologio) {
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Giro giro;  // answer 4 carries the missing value
    giro.d = 0;
    giro.e = c.orologio ? 0 : 99;  // one clock, on answer 4 or on answer 8
    giro.f = {c.orologio == 10 ? 90 : 10, 0, 0, 0, 0};
    G g(0, Tiri({giro}));
    g.Apri();
    g.h.Advance(pronti);
    ASSERT_EQ(g.RispostaGiusta(), 4);
    g.Prendi(4, kCaselle[2]);
    if (c.a > 0) g.AspettaTempo(c.a);
    const float prima = g.Tempo();
    g.h.TouchUp(kCaselle[2]);
    EXPECT_NEAR(g.Tempo(), prima + float(c.orologio) - kFrame, 1e-3);
    EXPECT_EQ(g.StelleMostrate(), 1);
    if (spegneOrologio) {
      EXPECT_FALSE(g.h.Shown("quartoOrologio"));
    }
    EXPECT_EQ(g.h.Shown("aggiungiSecondi"), c.orologio != 0);
    EXPECT_EQ(g.Stato("dondolo"), c.orologio ? "Dondola" : "Fermo");
    if (c.orologio) {
      EXPECT_EQ(g.h.Get("aggiungiSecondi").GetText()->text, "+ " + std::to_string(c.orologio));
    }
    g.h.Step();
    EXPECT_EQ(g.Etichetta().text, std::to_string(std::lround(g.Tempo())));
    EXPECT_EQ(g.Etichetta().color == zb::CountdownGame::kRosso, c.rossoDopo);
    EXPECT_EQ(g.Stato("_orologio"), c.rossoDopo ? "Ingrandito" : "Normale");
    g.h.Advance(1.45);
    EXPECT_EQ(g.h.Shown("aggiungiSecondi"), c.orologio != 0);
    g.h.Advance(0.1);
    EXPECT_FALSE(g.h.Shown("aggiungiSecondi")) << "the label goes 1.5 s after the drop";
    EXPECT_EQ(g.Stato("dondolo"), "Fermo");
  }
}

/// A held answer is raised above the rest and locks the others; let go, it goes home and
/// they are usable again.
template <class G>
void TenutaSollevata(G& g) {
  g.Prendi(6, {0.5f, -1.5f});
  EXPECT_EQ(g.h.Get(g.Risposta(6)).GetSprite()->sortingOrder, 20);
  EXPECT_EQ(g.h.Get("sestoNumero").GetSprite()->sortingOrder, 21);
  for (int k : {4, 5, 7, 8}) EXPECT_FALSE(g.Collider(k)) << k;
  EXPECT_TRUE(g.RispostaA(6, {0.5f, -1.5f}));
  g.h.TouchUp({0.5f, -1.5f});
  EXPECT_TRUE(g.RispostaA(6, Casa(6)));
  for (int k = 4; k <= 8; ++k) EXPECT_TRUE(g.Collider(k)) << k;
}

/// The end of a game won in the frame just after its sixth right drop: the countdown stopped,
/// the clock hidden, the star effect at 3.1 s, the map at 5.6 s, `scritture` saved and the
/// other path's tally (9) left alone.
template <class G>
void SestaStella(G& g, int sbagli, const char* mappa, const std::vector<std::string>& scritture,
                 const char* altroErrori) {
  const double sesta = g.Adesso();
  const float fermo = g.Tempo();
  g.h.Step();
  EXPECT_FALSE(g.h.Shown("_orologio"));
  EXPECT_EQ(g.Tempo(), fermo);
  EXPECT_EQ(g.Controllore().errori, sbagli);

  g.AspettaFinoA(sesta + 3.05);
  EXPECT_FALSE(g.h.Shown("effettoStelle"));
  g.AspettaFinoA(sesta + 3.15);
  EXPECT_TRUE(g.h.Shown("effettoStelle")) << "the star effect 3.1 s after the sixth drop";
  EXPECT_EQ(g.Effetti().Clip(), "win");
  EXPECT_FALSE(g.musica->IsPlaying());
  EXPECT_EQ(g.Tempo(), fermo) << "the game cannot be lost now";
  g.AspettaFinoA(sesta + 5.55);
  EXPECT_EQ(g.h.Scene(), g.Scena());
  g.AspettaFinoA(sesta + 5.65);
  EXPECT_EQ(g.h.Scene(), mappa) << "the map 5.6 s after the sixth drop";
  EXPECT_TRUE(g.musica->IsPlaying());
  EXPECT_EQ(g.h.Writes(), scritture);
  EXPECT_EQ(g.h.Pref(altroErrori), 9);
  EXPECT_EQ(g.h.CountLog("contatore: out of range"), 0);
  for (const auto& line : g.h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

/// Home pressed during a right answer's banner or over the lose panel.
struct CasoCasa {
  int livelloGioco;
  bool perso;
  const char* mappa;
};

/// Home loads the served map and resumes the music, and nothing is written.
template <class G>
void CasaSenzaScritture(std::initializer_list<CasoCasa> casi, double pronti) {
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.mappa) + (c.perso ? ", lost" : ""));
    G g(31);
    g.h.SetPref("livelloGioco", c.livelloGioco);
    g.h.ClearWrites();
    g.Apri();
    g.h.Advance(pronti);
    if (c.perso) {
      g.AspettaPannello();
    } else {
      g.Giusta();  // during the banner, with the music paused
    }
    EXPECT_FALSE(g.musica->IsPlaying());
    g.h.Tap("home");
    EXPECT_EQ(g.h.Scene(), c.mappa);
    EXPECT_TRUE(g.musica->IsPlaying());
    g.h.Advance(6);
    EXPECT_TRUE(g.h.Writes().empty());
  }
}

/// Three rounds won with two wrong drops in each of the first two, then the time-out; the
/// restart starts from nothing, and six rounds with one wrong drop save only that one error
/// on top of the five stored under `chiaveErrori`.
template <class G>
void ErroriDelTentativoVinto(int livelloGioco, const char* chiaveErrori, double pronti, const char* mappa,
                             const std::vector<std::string>& scritture) {
  G g(41);
  g.h.SetPref("livelloGioco", livelloGioco);
  g.h.SetPref(chiaveErrori, 5);
  g.h.ClearWrites();
  g.Apri();
  g.h.Advance(pronti);
  for (int round = 1; round <= 3; ++round) {
    if (round <= 2) {
      g.Sbagliata();
      g.Sbagliata();
    }
    g.Giusta();
    g.h.Advance(kGiro);
  }
  EXPECT_EQ(g.StelleMostrate(), 3);
  EXPECT_EQ(g.Controllore().errori, 4);
  g.AspettaPannello();
  EXPECT_EQ(g.StelleMostrate(), 3) << "the stars stay under the lose panel";

  g.h.Tap("ricomincia");
  EXPECT_FALSE(g.h.Shown("pannello"));
  EXPECT_EQ(g.StelleMostrate(), 0);
  EXPECT_EQ(g.Controllore().errori, 0);
  EXPECT_EQ(g.Etichetta().text, "60");
  g.h.Advance(pronti);
  g.Sbagliata();
  for (int round = 1; round <= 6; ++round) {
    g.Giusta();
    g.h.Advance(kGiro);
  }
  EXPECT_TRUE(g.h.WaitForScene(mappa, 2));
  EXPECT_EQ(g.h.Writes(), scritture);
}

/// `g`, whose answer 4 is right and has no clock, is dropped in the very frame of the
/// time-out: nothing is counted, no banner, nothing saved.
template <class G>
void RilascioAlloScadere(G& g, double pronti) {
  g.Apri();
  g.h.Advance(pronti);
  g.Prendi(4, kCaselle[2]);
  while (g.Tempo() - float(kFrame) > 0) g.h.Step();
  const unsigned suoni = g.Effetti().PlayCount();
  g.h.TouchUp(kCaselle[2]);
  EXPECT_TRUE(g.h.Shown("pannello"));
  EXPECT_EQ(g.StelleMostrate(), 0);
  EXPECT_EQ(g.Controllore().contatore, 0);
  EXPECT_FALSE(g.h.Shown("giustoText"));
  EXPECT_EQ(g.Effetti().Clip(), "m24_hai_perso");
  EXPECT_EQ(g.Effetti().PlayCount(), suoni + 1) << "no banner sound";
  g.h.Advance(3);
  EXPECT_EQ(g.StelleMostrate(), 0);
  EXPECT_FALSE(g.Controllore().haiVinto);
  EXPECT_TRUE(g.h.Writes().empty());
}

/// A list of the scene's controller cut to `keep` entries.
struct CasoLista {
  const char* field;
  std::size_t keep;
};

/// Each list cut short in a copy of the scene makes it a load error naming the list.
inline void ListeCorteRifiutate(const char* scena, std::initializer_list<CasoLista> casi) {
  for (const auto& c : casi) {
    SCOPED_TRACE(c.field);
    const std::string why = gioco::PercheRifiutata(scena, [&](nlohmann::json& doc) {
      for (auto& o : doc["objects"])
        if (o["name"] == "gioco") {
          auto& list = o["scripts"][0]["fields"][c.field];
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(c.keep), list.end());
        }
    });
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
  }
}

/// The banner and the lose panel in one language.
struct CasoTesti {
  int lingua;
  const char* giusto;
  const char* perso;
  const char* ricomincia;
};

template <class G>
void TestiDellaLingua(std::initializer_list<CasoTesti> casi) {
  for (const auto& c : casi) {
    SCOPED_TRACE(c.lingua);
    G g(51);
    g.h.SetPref("lingua", c.lingua);
    g.Apri();
    EXPECT_EQ(g.h.Get("giustoText").GetText()->text, c.giusto);
    EXPECT_EQ(g.h.Get("haiPersoText").GetText()->text, c.perso);
    EXPECT_EQ(g.h.Get("ricominciaText").GetText()->text, c.ricomincia);
  }
}

}  // namespace countdown
