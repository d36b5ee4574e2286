#include "frame/MenuMate21.h"

#include "common/Progress.h"

namespace zb {

namespace {
// Parts, in bit order: 0 porthole, 1 wings, 2 hull, 3 nose.
constexpr unsigned kOblo = 1u << 0, kAli = 1u << 1, kCorpoNave = 1u << 2, kPunta = 1u << 3;

MappaInfo Info() {
  MappaInfo m;
  m.percorso = 3;
  m.chiave = key::sequenza2;
  m.chiaveFine = key::fineLivello2;
  m.stazioni = 4;
  m.righe = {
      /* 0 */ {.camminatore = 0, .play = Play::Subito},
      /* 1 */ {.camminatore = 1, .scrive = 2, .premi = kOblo, .catena = true, .play = Play::Dopo},
      /* 2 */ {.camminatore = 1, .guadagnati = kOblo, .play = Play::Subito},
      /* 3 */ {.camminatore = 2, .scrive = 4, .guadagnati = kOblo, .premi = kAli, .catena = true, .play = Play::Dopo},
      /* 4 */ {.camminatore = 2, .guadagnati = kOblo | kAli, .play = Play::Subito},
      /* 5 */ {.camminatore = 3, .scrive = 6, .guadagnati = kOblo | kAli, .premi = kCorpoNave, .catena = true,
               .play = Play::Dopo},
      /* 6 */ {.camminatore = 3, .guadagnati = kOblo | kAli | kCorpoNave, .play = Play::Subito},
      /* 7 */ {.camminatore = 4, .scrive = 8, .fine = true, .guadagnati = kOblo | kAli | kCorpoNave, .premi = kPunta,
               .catena = true},
      /* 8 */ {.completo = true},
  };
  m.negativoComeZero = true;
  // Above 8 this map shows nothing and says nothing.
  m.fuoriTabellaLog = false;
  m.trigger = {"Astronauta20", "Astronauta21", "Astronauta22", "Astronauta23"};
  m.routine = {"Astronauta20", "Astronauta21", "Astronauta22", "Astronauta23"};
  m.scene = {{{"Mate3.0", "Mate3.0.1", "Mate1.1.1"},
              {"Mate3.1", "Mate3.1", "Mate0.3.1"},
              {"Mate2.1", "Mate2.1", "Mate0.1.1"},
              {"Mate3.4", "Mate3.4", "Mate0.2"}}};
  m.pannelloDopoCatenaSempre = false;
  m.homeRiprendeMusica = true;
  return m;
}
const MappaInfo kInfo = Info();
}  // namespace

MenuMate21::MenuMate21() : MapFrame(kInfo) {}

PartiMappa MenuMate21::Collega() {
  PartiMappa p;
  p.camminatori = {_astronauta20, _astronauta21, _astronauta22, _astronauta23, _astronauta24};
  p.cammini = {astronauta20, astronauta21, astronauta22, astronauta23};
  p.guadagnati = {_obloOmbra, _aliOmbra, _corpoNaveOmbra};
  p.premi = {{oblo, "Oblo"}, {ali, "Ali"}, {corpoNave, "CorpoNave"}, {punta, "punta"}};
  p.completo = _naveCompleta;
  p.pulsante = ButtonAvanti;
  p.animPulsante = buttonAvanti;
  p.replay = {{_api, _apiImage}, {_treno, _trenoImage}, {_camion, _camionImage}, {_diamante, _diamanteImage}};
  p.icone = {_apiImage, _trenoImage, _camionImage, _diamanteImage};
  p.copia = &nSequenza2;
  CollegaSentiero(*this, p);
  return p;
}

void MenuMate21::Start() {
  Prepara();
  LeggiChiavi(key::errori3);
  NascondiPulsante();
  DeterminaSfondo();
  DeterminaPulsanti();
  DeterminaLinguaGioco();
  MostraOggetto(effettoStelle, false);
  ControlloAstronautaAttivo();
  ControlloLivelloFinito();
}

}  // namespace zb

using zb::MenuMate21;

ZB_SCRIPT(MenuMate21, c) {
  c.Field("win", &MenuMate21::win, eng::AsClip{}, eng::Required)
      .Field("livelloBonus", &MenuMate21::livelloBonus, eng::AsClip{}, eng::Required)
      .Field("_apiImage", &MenuMate21::_apiImage)
      .Field("_trenoImage", &MenuMate21::_trenoImage)
      .Field("_camionImage", &MenuMate21::_camionImage)
      .Field("_diamanteImage", &MenuMate21::_diamanteImage)
      .Field("_api", &MenuMate21::_api)
      .Field("_treno", &MenuMate21::_treno)
      .Field("_camion", &MenuMate21::_camion)
      .Field("_diamante", &MenuMate21::_diamante)
      .Field("sfondi", &MenuMate21::sfondi, eng::AsPicture{}, eng::Required)
      .Field("sfondo", &MenuMate21::sfondo)
      .Field("complimenti", &MenuMate21::complimenti)
      .Field("livello", &MenuMate21::livello)
      .Field("completato", &MenuMate21::completato)
      .Field("erroriText", &MenuMate21::erroriText)
      .Field("nErrori", &MenuMate21::nErrori)
      .Field("livelloCompletatoPanel", &MenuMate21::livelloCompletatoPanel)
      .Field("astronauta20", &MenuMate21::astronauta20)
      .Field("_astronauta20", &MenuMate21::_astronauta20)
      .Field("astronauta21", &MenuMate21::astronauta21)
      .Field("_astronauta21", &MenuMate21::_astronauta21)
      .Field("astronauta22", &MenuMate21::astronauta22)
      .Field("_astronauta22", &MenuMate21::_astronauta22)
      .Field("astronauta23", &MenuMate21::astronauta23)
      .Field("_astronauta23", &MenuMate21::_astronauta23)
      .Field("_astronauta24", &MenuMate21::_astronauta24)
      .Field("buttonAvanti", &MenuMate21::buttonAvanti)
      .Field("ButtonAvanti", &MenuMate21::ButtonAvanti)
      .Field("effettoStelle", &MenuMate21::effettoStelle)
      .Field("_oblo", &MenuMate21::_oblo)
      .Field("_obloOmbra", &MenuMate21::_obloOmbra)
      .Field("oblo", &MenuMate21::oblo)
      .Field("_ali", &MenuMate21::_ali)
      .Field("_aliOmbra", &MenuMate21::_aliOmbra)
      .Field("ali", &MenuMate21::ali)
      .Field("_corpoNave", &MenuMate21::_corpoNave)
      .Field("_corpoNaveOmbra", &MenuMate21::_corpoNaveOmbra)
      .Field("corpoNave", &MenuMate21::corpoNave)
      .Field("_punta", &MenuMate21::_punta)
      .Field("punta", &MenuMate21::punta)
      .Field("_naveCompleta", &MenuMate21::_naveCompleta)
      .Field("elencoPulsanti", &MenuMate21::elencoPulsanti, eng::AsPicture{}, eng::Required)
      .Length("sfondi", 2, 2)
      .Length("elencoPulsanti", 8, 8)
      .Triggers("astronauta20", {"Astronauta20"})
      .Triggers("astronauta21", {"Astronauta21"})
      .Triggers("astronauta22", {"Astronauta22"})
      .Triggers("astronauta23", {"Astronauta23"})
      .Triggers("oblo", {"Oblo"})
      .Triggers("ali", {"Ali"})
      .Triggers("corpoNave", {"CorpoNave"})
      .Triggers("punta", {"punta"})
      .Handler("ApiButton", &MenuMate21::ApiButton)
      .Handler("TrenoButton", &MenuMate21::TrenoButton)
      .Handler("CamionButton", &MenuMate21::CamionButton)
      .Handler("DiamanteButton", &MenuMate21::DiamanteButton)
      .Routine("Astronauta20", 4.0, &MenuMate21::Astronauta20)
      .Routine("Astronauta21", 4.0, &MenuMate21::Astronauta21)
      .Routine("Astronauta22", 4.0, &MenuMate21::Astronauta22)
      .Routine("Astronauta23", 3.0, &MenuMate21::Astronauta23);
  zb::RegistraFrameMappa(c, true);
}
