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
  constexpr unsigned guanti = kGuantoDX | kGuantoSN;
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
  m.impostaAnimati = true;
  m.giocaRilegge = true;
  m.nomeCopia = "nSequenza";
  m.giocaNominaValore = true;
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

PartiMappa MenuMate11::Collega() {
  PartiMappa p;
  p.camminatori = {_astronauta, _astronauta1, _astronauta2, _astronauta3, _astronauta4};
  p.cammini = {astronauta, astronauta1, astronauta2, astronauta3};
  p.animati = {_scarponi, _guantoDX, _guantoSN, _casco, _tuta};
  p.guadagnati = {_scarponiOK, _guantoDxOk, _guantoSnOk, _cascoOk, _tutaOk};
  p.premi = {{scarponi, "Scarponi"}, {guantoDX, "GuantoDX"}, {guantoSN, "GuantoSN"}, {casco, "Casco"}, {tuta, "Tuta"}};
  p.pulsante = ButtonAvanti;
  p.animPulsante = buttonAvanti;
  p.replay = {{_pesci, _pesciImage}, {_rane, _raneImage}, {_cruci, _cruciImage}, {_cactus, _cactusImage}};
  p.icone = {_pesciImage, _raneImage, _cruciImage, _cactusImage};
  p.copia = &nSequenza;
  CollegaSentiero(*this, p);
  return p;
}

void MenuMate11::Start() {
  Prepara();
  LeggiChiavi(key::errori2);
  NascondiPulsante();
  MostraOggetto(livelloCompletatoPanel, false);
  MostraOggetto(effettoStelle, false);
  DeterminaPulsanti();
  DeterminaLinguaGioco();
  ControlloAstronautaAttivo();
  ControlloLivelloFinito();
}

void MenuMate11::RicominciaLivello() {
  LoadScene("MenuMate1.1");
  Prefs().DeleteKey(key::sequenza);
}

}  // namespace zb

using zb::MenuMate11;

ZB_SCRIPT(MenuMate11, c) {
  c.Field("_pesciImage", &MenuMate11::_pesciImage)
      .Field("_raneImage", &MenuMate11::_raneImage)
      .Field("_cruciImage", &MenuMate11::_cruciImage)
      .Field("_cactusImage", &MenuMate11::_cactusImage)
      .Field("sfondo", &MenuMate11::sfondo)
      .Field("sfondi", &MenuMate11::sfondi, eng::AsPicture{}, eng::Required)
      .Field("complimenti", &MenuMate11::complimenti)
      .Field("livello", &MenuMate11::livello)
      .Field("completato", &MenuMate11::completato)
      .Field("erroriText", &MenuMate11::erroriText)
      .Field("nErrori", &MenuMate11::nErrori)
      .Field("_rane", &MenuMate11::_rane)
      .Field("_pesci", &MenuMate11::_pesci)
      .Field("_cactus", &MenuMate11::_cactus)
      .Field("_cruci", &MenuMate11::_cruci)
      .Field("astronauta", &MenuMate11::astronauta)
      .Field("_astronauta", &MenuMate11::_astronauta)
      .Field("astronauta1", &MenuMate11::astronauta1)
      .Field("_astronauta1", &MenuMate11::_astronauta1)
      .Field("astronauta2", &MenuMate11::astronauta2)
      .Field("_astronauta2", &MenuMate11::_astronauta2)
      .Field("astronauta3", &MenuMate11::astronauta3)
      .Field("_astronauta3", &MenuMate11::_astronauta3)
      .Field("_astronauta4", &MenuMate11::_astronauta4)
      .Field("scarponi", &MenuMate11::scarponi)
      .Field("_scarponi", &MenuMate11::_scarponi)
      .Field("_scarponiOK", &MenuMate11::_scarponiOK)
      .Field("guantoSN", &MenuMate11::guantoSN)
      .Field("guantoDX", &MenuMate11::guantoDX)
      .Field("_guantoSN", &MenuMate11::_guantoSN)
      .Field("_guantoDX", &MenuMate11::_guantoDX)
      .Field("_guantoSnOk", &MenuMate11::_guantoSnOk)
      .Field("_guantoDxOk", &MenuMate11::_guantoDxOk)
      .Field("casco", &MenuMate11::casco)
      .Field("_casco", &MenuMate11::_casco)
      .Field("_cascoOk", &MenuMate11::_cascoOk)
      .Field("tuta", &MenuMate11::tuta)
      .Field("_tuta", &MenuMate11::_tuta)
      .Field("_tutaOk", &MenuMate11::_tutaOk)
      .Field("buttonAvanti", &MenuMate11::buttonAvanti)
      .Field("ButtonAvanti", &MenuMate11::ButtonAvanti)
      .Field("effettoStelle", &MenuMate11::effettoStelle)
      .Field("win", &MenuMate11::win, eng::AsClip{}, eng::Required)
      .Field("livelloBonus", &MenuMate11::livelloBonus, eng::AsClip{}, eng::Required)
      .Field("livelloCompletatoPanel", &MenuMate11::livelloCompletatoPanel)
      .Field("elencoPulsanti", &MenuMate11::elencoPulsanti, eng::AsPicture{}, eng::Required)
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
