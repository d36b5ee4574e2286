#pragma once
// The counting games: a picture shows N things, three numbers pop up one by one, and the
// child taps the one that says how many. "Mate1.0" (flowers) opens the counting path at
// easy and "Mate1.3" (people) closes it; "Mate1.1" -> "Mate1.2" -> "Mate1.3" is a chain.
// One implementation, ContaGioco, which holds the fields the four share; the flower and
// people games add their own, and every other difference between the four is a row of
// kRegoleConta.
#include <array>
#include <vector>

#include "engine/Registry.h"
#include "games/counting/SchemiConta.h"

namespace zb {

/// What one counting game does differently from the others.
struct RegoleConta {
  const char* scenaFinale;            ///< loaded by the end-of-game save
  bool erroriDaZero;                  ///< fresh tally: errori1 is not read, only overwritten
  bool spegneSoloIlPremuto;           ///< a right answer switches off only the pressed button
  const char* rigaFuoriRange;         ///< the star display's log line
  bool guardiaReplay;                 ///< nothing is written when fineLivello0 was 2
  int livelloCompletamento;           ///< written first, when not 0
  int sequenza0;                      ///< the station marker, when not 0
  const char* casa;                   ///< the scene Home loads
  bool casaRiprendeMusica;
  std::array<const char*, 3> rivela;  ///< the reveal steps' routine names
  const TabellaFiori* fiori;          ///< flower rows, or else
  const TabellaSchemi* schemi;        ///< scattered layouts
  // Which of the two is set, as a constant of its own: with the sanitizers GCC cannot
  // take an extern table's address as non-null at compile time.
  bool conFiori;
};

inline constexpr std::array<const char*, 3> kRivelaRisultati{"MostraPrimoRisultato", "MostraSecondoRisultato",
                                                             "MostraTerzoRisultato"};
inline constexpr std::array<const char*, 3> kRivelaNumeri{"MostraPrimoNumero", "MostraSecondoNumero",
                                                          "MostraTerzoNumero"};

// One row per game: the scene its end loads, where its tally starts, what a right answer
// switches off, its star display's line, its save, its Home, its reveal steps, its layouts.
inline constexpr std::array<RegoleConta, 4> kRegoleConta{{
    // end scene    fresh  pressed  star display's line        guard  livComp seq0  Home           music
    {"MenuMate0.1", true,  false,  "contatore: Out of Range", true,  0,      1,    "MenuMate0.1", true,   // flowers
     kRivelaRisultati, &kSchemiFiori, nullptr, true},
    {"MenuMate0.1", false, true,   "contatore: Out of Range", true,  2,      7,    "MenuMate0.1", true,   // people
     kRivelaNumeri, nullptr, &kSchemiPersone, false},
    {"Mate1.2",     false, false,  "contatore: Out of Range", false, 0,      0,    "MenuMate",    false,  // chain 1
     kRivelaNumeri, nullptr, &kSchemiCatena1, false},
    {"Mate1.3",     false, false,  "contatore: Out of range", false, 0,      0,    "MenuMate",    false,  // chain 2
     kRivelaNumeri, nullptr, &kSchemiCatena2, false},
}};

/// The round, the star row, the end and Home of every counting game. `Gioco` is the
/// registered class: it names its rules and declares the fields only it has.
template <class Gioco>
class ContaGioco : public eng::Behaviour {
 public:
  eng::AudioClip bene, sbagliato, win, blop;
  int nFiori = 0;
  eng::Ref<eng::Object> fiore1, fiore2, fiore3, fiore4, fiore5, fiore6, fiore7, fiore8, fiore9, fiore10;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  eng::Ref<eng::Object> effettoStelle;
  std::vector<eng::Picture> immaginiNumeri;
  int r1 = 0, r2 = 0, r3 = 0;
  int p1 = 0, p2 = 0, p3 = 0;
  bool b1 = false, b2 = false, b3 = false;
  int contatore = 0;
  std::vector<int> nInt;
  std::vector<int> posizione;
  eng::Ref<eng::Object> numero1, numero2, numero3;
  eng::Ref<eng::Button> button1, button2, button3;
  bool fine = false;
  bool test = false;
  int errori = 0;

  void Start() override;
  /// The debug switch, then the per-frame star display; at 6 the end begins.
  void Update() override;

  /// Round set-up: N from the count bag, two wrong values, the layout, the answer slots.
  void Gioca();
  /// The layout for N (Schema01 .. Schema10).
  template <int N>
  void Schema();
  void PosizionaRisultati();
  /// Reveal step of slot K: its number at (0.12, 0.12, 1) and a pop; the third switches
  /// the answers on.
  template <int K>
  void MostraRisultato();
  void Button1();
  void Button2();
  void Button3();
  void Next();
  /// The end's star sequence, the game's only one.
  void LivelloSucessivo();
  /// The end-of-game save and the next scene.
  void Livello2();
  void HomeButton();
  void DisattivaButton();
  void DisattivaRisultati();
  void DisabilitaStelle();
  void FioriOut();

  std::array<eng::Ref<eng::Object>, 10> Fiori() const;
  std::array<eng::Ref<eng::Object>, 6> Stelle() const;
  std::array<eng::Ref<eng::Object>, 3> Numeri() const;
  std::array<eng::Ref<eng::Button>, 3> Bottoni() const;

  static void Descrivi(eng::ClassDef<Gioco>& c);

 private:
  void Risposta(int k);
  int LivelloFinito() const;
  Gioco& G() { return static_cast<Gioco&>(*this); }
  const Gioco& G() const { return static_cast<const Gioco&>(*this); }
};

/// "Mate1.0", the flowers.
class Mate1GameManager final : public ContaGioco<Mate1GameManager> {
 public:
  static constexpr const RegoleConta& kRegole = kRegoleConta[0];
  float a = -3.7f, b = -3.2f, c = -4.2f;  // the heights of the flower rows
  int livelloFinito = 0;
};

/// "Mate1.3", the people.
class Mate14GameManager final : public ContaGioco<Mate14GameManager> {
 public:
  static constexpr const RegoleConta& kRegole = kRegoleConta[1];
  int livelloFinito = 0;
};

/// "Mate1.1", the first game of the chain.
class Mate12GameManager final : public ContaGioco<Mate12GameManager> {
 public:
  static constexpr const RegoleConta& kRegole = kRegoleConta[2];
};

/// "Mate1.2", the second game of the chain.
class Mate13GameManager final : public ContaGioco<Mate13GameManager> {
 public:
  static constexpr const RegoleConta& kRegole = kRegoleConta[3];
};

}  // namespace zb
