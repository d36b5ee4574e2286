/*
 * Describes the subtraction map, where finished stations hand out parts of a spaceship, as a table
 * plus bindings for MapFrame. Earned parts add up as bits from row to row until the last row
 * replaces them with one object for the whole ship. Collega puts objects and animators in the
 * order of those bits, and Start reads the saved step and applies its row. The trigger names
 * appear in Info, Collega and the registration and must agree in all three.
 */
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
  // The position in the list is the value read. With the bits 1, 2, 4 and 8, row 3 has 1 earned
  // and 2 new, row 4 then has 3, row 5 adds 4 and row 6 has 7. Row 7 rewards the nose, 8, but row
  // 8 does not list 15: completo shows the finished ship instead, so no row has the nose among its
  // earned parts.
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
  // A negative saved value is handled like 0, so the map opens at its start; the addition map
  // treats it as out of range.
  m.negativoComeZero = true;
  // Above 8 this map shows nothing and says nothing.
  m.fuoriTabellaLog = false;
  // Trigger and routine names are the same words here but serve different ends: the first go to
  // the animators, the second to the Routine entries below.
  m.trigger = {"Astronauta20", "Astronauta21", "Astronauta22", "Astronauta23"};
  m.routine = {"Astronauta20", "Astronauta21", "Astronauta22", "Astronauta23"};
  // One line for each station, in the order of the indices passed to CaricaStazione. Moving a line
  // changes both the walk and the replay button of that station.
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
  // Three entries are enough because bits 0 to 2 are the only ones used in guadagnati. Putting
  // kPunta into such a mask would need a fourth entry here.
  p.guadagnati = {_obloOmbra, _aliOmbra, _corpoNaveOmbra};
  // Bit order again. The trigger "punta" begins with a small letter, unlike the other three, and
  // has to stay the same as in its Triggers entry.
  p.premi = {{oblo, "Oblo"}, {ali, "Ali"}, {corpoNave, "CorpoNave"}, {punta, "punta"}};
  p.completo = _naveCompleta;
  p.pulsante = ButtonAvanti;
  p.animPulsante = buttonAvanti;
  p.replay = {{_api, _apiImage}, {_treno, _trenoImage}, {_camion, _camionImage}, {_diamante, _diamanteImage}};
  p.icone = {_apiImage, _trenoImage, _camionImage, _diamanteImage};
  // Passes the address, so the base works on this object's own field and not on a value taken at
  // binding time.
  p.copia = &nSequenza2;
  CollegaSentiero(*this, p);
  return p;
}

// Reading comes before all that depends on it: the background, icons and texts need the level,
// language and errors, and the row needs the step. The play button is hidden early so that
// ControlloAstronautaAttivo has the last word on it.
void MenuMate21::Start() {
  Prepara();
  LeggiChiavi(key::errori3);
  NascondiPulsante();
  DeterminaSfondo();
  DeterminaPulsanti();
  DeterminaLinguaGioco();
  Mostra(effettoStelle, false);
  ControlloAstronautaAttivo();
  ControlloLivelloFinito();
}

}  // namespace zb

using zb::MenuMate21;

ZB_SCRIPT(MenuMate21, c) {
  // The two Length entries demand exactly 2 backgrounds and exactly 8 button pictures. The names
  // given as text must follow any renaming of the members.
  c.Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(livelloBonus), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(_apiImage))
      .Field(ZB_MEMBER(_trenoImage))
      .Field(ZB_MEMBER(_camionImage))
      .Field(ZB_MEMBER(_diamanteImage))
      .Field(ZB_MEMBER(_api))
      .Field(ZB_MEMBER(_treno))
      .Field(ZB_MEMBER(_camion))
      .Field(ZB_MEMBER(_diamante))
      .Field(ZB_MEMBER(sfondi), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(sfondo))
      .Field(ZB_MEMBER(complimenti))
      .Field(ZB_MEMBER(livello))
      .Field(ZB_MEMBER(completato))
      .Field(ZB_MEMBER(erroriText))
      .Field(ZB_MEMBER(nErrori))
      .Field(ZB_MEMBER(livelloCompletatoPanel))
      .Field(ZB_MEMBER(astronauta20))
      .Field(ZB_MEMBER(_astronauta20))
      .Field(ZB_MEMBER(astronauta21))
      .Field(ZB_MEMBER(_astronauta21))
      .Field(ZB_MEMBER(astronauta22))
      .Field(ZB_MEMBER(_astronauta22))
      .Field(ZB_MEMBER(astronauta23))
      .Field(ZB_MEMBER(_astronauta23))
      .Field(ZB_MEMBER(_astronauta24))
      .Field(ZB_MEMBER(buttonAvanti))
      .Field(ZB_MEMBER(ButtonAvanti))
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(_oblo))
      .Field(ZB_MEMBER(_obloOmbra))
      .Field(ZB_MEMBER(oblo))
      .Field(ZB_MEMBER(_ali))
      .Field(ZB_MEMBER(_aliOmbra))
      .Field(ZB_MEMBER(ali))
      .Field(ZB_MEMBER(_corpoNave))
      .Field(ZB_MEMBER(_corpoNaveOmbra))
      .Field(ZB_MEMBER(corpoNave))
      .Field(ZB_MEMBER(_punta))
      .Field(ZB_MEMBER(punta))
      .Field(ZB_MEMBER(_naveCompleta))
      .Field(ZB_MEMBER(elencoPulsanti), eng::AsPicture{}, eng::Required)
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
