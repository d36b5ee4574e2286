/*
 * Describes the addition map, where finished stations hand out pieces of a suit, as a table plus
 * bindings for MapFrame. Each piece is one bit, and the same bit position picks its animated
 * object, its earned object and its reward animator in Collega. Info says for each saved step
 * which bits are already earned and which are new; Start reads the saved step and applies its row.
 * RicominciaLivello clears that step so the path can be walked again.
 */
#include "frame/MenuMate11.h"

#include "common/Progress.h"

namespace zb {

namespace {
// Pieces, in bit order: 0 boots, 1 right glove, 2 left glove, 3 helmet, 4 suit.
constexpr unsigned kScarponi = 1u << 0, kGuantoDX = 1u << 1, kGuantoSN = 1u << 2, kCasco = 1u << 3, kTuta = 1u << 4;

MappaInfo Info() {
  MappaInfo m;
  m.percorso = 2;
  m.chiave = key::sequenza;
  m.chiaveFine = key::fineLivello1;
  m.stazioni = 4;
  // One station gives both gloves, so they travel as a single mask: 2 | 4 = 6.
  constexpr unsigned guanti = kGuantoDX | kGuantoSN;
  // The position in the list is the value read. On an arrival row guadagnati holds what earlier
  // stations gave, and premi only the new pieces; the even row after it must hold both together.
  // Row 3 has 1 earned and 6 new, so row 4 has 7; row 5 adds 8, so row 6 has 15; row 7 adds 16, so
  // row 8 has 31. Leaving a bit out of a later row would make an earned piece disappear.
  m.righe = {
      /* 0 */ {.camminatore = 0, .play = Play::Subito},
      /* 1 */ {.camminatore = 1, .scrive = 2, .animati = kScarponi, .premi = kScarponi, .catena = true, .play = Play::Dopo},
      /* 2 */ {.camminatore = 1, .guadagnati = kScarponi, .play = Play::Subito},
      /* 3 */ {.camminatore = 2, .scrive = 4, .animati = guanti, .guadagnati = kScarponi, .premi = guanti, .catena = true,
               .play = Play::Dopo},
      /* 4 */ {.camminatore = 2, .guadagnati = kScarponi | guanti, .play = Play::Subito},
      /* 5 */ {.camminatore = 3, .scrive = 6, .animati = kCasco, .guadagnati = kScarponi | guanti, .premi = kCasco,
               .catena = true, .play = Play::Dopo},
      /* 6 */ {.camminatore = 3, .guadagnati = kScarponi | guanti | kCasco, .play = Play::Subito},
      /* 7 */ {.camminatore = 4, .scrive = 8, .fine = true, .animati = kTuta, .guadagnati = kScarponi | guanti | kCasco,
               .premi = kTuta, .catena = true},
      /* 8 */ {.guadagnati = kScarponi | guanti | kCasco | kTuta},
  };
  // Only 0 to 8 are known here: a negative value is out of range too.
  m.negativoComeZero = false;
  m.lineaFuoriTabella = "nSequenza: Out of Range";
  // Goes with the animati masks above and the p.animati list in Collega; the other maps fill in
  // neither.
  m.impostaAnimati = true;
  m.giocaRilegge = true;
  m.nomeCopia = "nSequenza";
  m.giocaNominaValore = true;
  // Trigger and routine names do not share their numbering here: Test1 belongs to Astronauta,
  // Test2 to Astronauta1. What pairs them is the position in the two lists.
  m.trigger = {"Test1", "Test2", "Test3", "Test4"};
  m.routine = {"Astronauta", "Astronauta1", "Astronauta2", "Astronauta3"};
  m.scene = {{{"Mate2.0", "Mate2.0.1", "Mate3.0.1"},
              {"Mate2.2", "Mate2.2", "Mate3.1"},
              {"Mate3.2.0", "Mate3.2", "Mate2.1"},
              {"Mate2.4", "Mate2.4", "Mate3.4"}}};
  m.pannelloDopoCatenaSempre = false;
  m.homeRiprendeMusica = true;
  return m;
}
const MappaInfo kInfo = Info();
}  // namespace

MenuMate11::MenuMate11() : MapFrame(kInfo) {}

// Translates table indices into scene objects, so the order inside each list matters, not the
// order of the fields in the class.
PartiMappa MenuMate11::Collega() {
  PartiMappa p;
  p.camminatori = {_astronauta, _astronauta1, _astronauta2, _astronauta3, _astronauta4};
  p.cammini = {astronauta, astronauta1, astronauta2, astronauta3};
  // This list and the next two follow the bit order of the constants at the top: boots, right
  // glove, left glove, helmet, suit. A swap in one list would animate one piece and reward
  // another.
  p.animati = {_scarponi, _guantoDX, _guantoSN, _casco, _tuta};
  p.guadagnati = {_scarponiOK, _guantoDxOk, _guantoSnOk, _cascoOk, _tutaOk};
  p.premi = {{scarponi, "Scarponi"}, {guantoDX, "GuantoDX"}, {guantoSN, "GuantoSN"}, {casco, "Casco"}, {tuta, "Tuta"}};
  p.pulsante = ButtonAvanti;
  p.animPulsante = buttonAvanti;
  // Station order, the same as the indices passed by PesciButton, RaneButton, CruciverbaButton and
  // CactusButton.
  p.replay = {{_pesci, _pesciImage}, {_rane, _raneImage}, {_cruci, _cruciImage}, {_cactus, _cactusImage}};
  p.icone = {_pesciImage, _raneImage, _cruciImage, _cactusImage};
  p.copia = &nSequenza;
  CollegaSentiero(*this, p);
  return p;
}

// Everything that may be shown later, the play button, the panel and the stars, is hidden before
// ControlloAstronautaAttivo applies the row for the saved step. Hiding afterwards would undo what
// that row has just shown.
void MenuMate11::Start() {
  Prepara();
  LeggiChiavi(key::errori2);
  NascondiPulsante();
  Mostra(livelloCompletatoPanel, false);
  Mostra(effettoStelle, false);
  DeterminaPulsanti();
  DeterminaLinguaGioco();
  ControlloAstronautaAttivo();
  ControlloLivelloFinito();
}

void MenuMate11::RicominciaLivello() {
  LoadScene("MenuMate1.1");
  // Removes the saved step alone, which is why the flag under key::fineLivello1 and the errors
  // under key::errori2 survive a restart.
  Prefs().DeleteKey(key::sequenza);
}

}  // namespace zb

using zb::MenuMate11;

ZB_SCRIPT(MenuMate11, c) {
  // Length, Triggers, Handler and Routine take names as text, so renaming a field, trigger or
  // routine means changing these strings and the lists in Info and Collega too. The number given
  // with a routine is set for each walk separately, from 3.0 to 5.5.
  c.Field(ZB_MEMBER(_pesciImage))
      .Field(ZB_MEMBER(_raneImage))
      .Field(ZB_MEMBER(_cruciImage))
      .Field(ZB_MEMBER(_cactusImage))
      .Field(ZB_MEMBER(sfondo))
      .Field(ZB_MEMBER(sfondi), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(complimenti))
      .Field(ZB_MEMBER(livello))
      .Field(ZB_MEMBER(completato))
      .Field(ZB_MEMBER(erroriText))
      .Field(ZB_MEMBER(nErrori))
      .Field(ZB_MEMBER(_rane))
      .Field(ZB_MEMBER(_pesci))
      .Field(ZB_MEMBER(_cactus))
      .Field(ZB_MEMBER(_cruci))
      .Field(ZB_MEMBER(astronauta))
      .Field(ZB_MEMBER(_astronauta))
      .Field(ZB_MEMBER(astronauta1))
      .Field(ZB_MEMBER(_astronauta1))
      .Field(ZB_MEMBER(astronauta2))
      .Field(ZB_MEMBER(_astronauta2))
      .Field(ZB_MEMBER(astronauta3))
      .Field(ZB_MEMBER(_astronauta3))
      .Field(ZB_MEMBER(_astronauta4))
      .Field(ZB_MEMBER(scarponi))
      .Field(ZB_MEMBER(_scarponi))
      .Field(ZB_MEMBER(_scarponiOK))
      .Field(ZB_MEMBER(guantoSN))
      .Field(ZB_MEMBER(guantoDX))
      .Field(ZB_MEMBER(_guantoSN))
      .Field(ZB_MEMBER(_guantoDX))
      .Field(ZB_MEMBER(_guantoSnOk))
      .Field(ZB_MEMBER(_guantoDxOk))
      .Field(ZB_MEMBER(casco))
      .Field(ZB_MEMBER(_casco))
      .Field(ZB_MEMBER(_cascoOk))
      .Field(ZB_MEMBER(tuta))
      .Field(ZB_MEMBER(_tuta))
      .Field(ZB_MEMBER(_tutaOk))
      .Field(ZB_MEMBER(buttonAvanti))
      .Field(ZB_MEMBER(ButtonAvanti))
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(livelloBonus), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(livelloCompletatoPanel))
      .Field(ZB_MEMBER(elencoPulsanti), eng::AsPicture{}, eng::Required)
      .Length("sfondi", 2, 2)
      .Length("elencoPulsanti", 8, 8)
      .Triggers("astronauta", {"Test1"})
      .Triggers("astronauta1", {"Test2"})
      .Triggers("astronauta2", {"Test3"})
      .Triggers("astronauta3", {"Test4"})
      .Triggers("scarponi", {"Scarponi"})
      .Triggers("guantoDX", {"GuantoDX"})
      .Triggers("guantoSN", {"GuantoSN"})
      .Triggers("casco", {"Casco"})
      .Triggers("tuta", {"Tuta"})
      .Handler("RicominciaLivello", &MenuMate11::RicominciaLivello)
      .Handler("PesciButton", &MenuMate11::PesciButton)
      .Handler("RaneButton", &MenuMate11::RaneButton)
      .Handler("CruciverbaButton", &MenuMate11::CruciverbaButton)
      .Handler("CactusButton", &MenuMate11::CactusButton)
      .Routine("Astronauta", 3.0, &MenuMate11::Astronauta)
      .Routine("Astronauta1", 5.5, &MenuMate11::Astronauta1)
      .Routine("Astronauta2", 5.5, &MenuMate11::Astronauta2)
      .Routine("Astronauta3", 4.5, &MenuMate11::Astronauta3);
  zb::RegistraFrameMappa(c, true);
}
