/*
 * Describes the counting map as data and leaves the running of it to MapFrame. Info builds one
 * table, indexed by the saved step, that picks the walker, the value to write back and the state
 * of the play button. Collega ties the table's indices to scene objects, and Start reads the saved
 * values before applying them. Table, Collega and the registration at the end share station order
 * and trigger names, so a change in one needs the same change in the others.
 */
#include "frame/MenuMate01.h"

#include "common/Progress.h"

namespace zb {

namespace {
// value read -> walker, writes, end visit, reward, chain, play button. The key keeps 5
// after station 3; only the copy becomes 6, which starts walk 4.
MappaInfo Info() {
  MappaInfo m;
  m.percorso = 1;
  m.chiave = key::sequenza0;
  m.chiaveFine = key::fineLivello0;
  m.stazioni = 4;
  // Holds the place of value 6, so that 7 and 8 keep their own positions in the list.
  RigaStato fuori;
  fuori.valida = false;
  // The position in this list is the value read, so rows must stay in order without gaps. The
  // arrivals 1, 3, 5 and 7 carry the next even value in scrive. Reading 1 picks walker 1 and
  // writes 2; a later read of 2 picks walker 1 again and writes nothing.
  m.righe = {
      /* 0 */ {.camminatore = 0, .play = Play::Subito},
      /* 1 */ {.camminatore = 1, .scrive = 2, .play = Play::Subito},
      /* 2 */ {.camminatore = 1, .play = Play::Subito},
      /* 3 */ {.camminatore = 2, .scrive = 4, .play = Play::Subito},
      /* 4 */ {.camminatore = 2, .play = Play::Subito},
      /* 5 */ {.camminatore = 3, .scrive = 6, .soloCopia = true, .play = Play::Subito},
      /* 6 */ fuori,
      /* 7 */ {.camminatore = 4, .scrive = 8, .fine = true, .premi = 1, .catena = true},
      /* 8 */ {.completo = true},
  };
  m.negativoComeZero = true;
  m.lineaFuoriTabella = "";
  // Trigger, routine and scene run in parallel, entry 0 being station 0. Trigger names must match
  // the ones registered for the animators below, and routine names the ones given to Routine.
  m.trigger = {"bambino1", "bambino2", "bambino3", "bambino4"};
  m.routine = {"Bambino1", "Bambino2", "Bambino3", "Bambino4"};
  m.scene = {{{"Mate1.0", "Mate0.1.1", "Mate2.0.1"},
              {"Mate0.2", "Mate0.2.1", "Mate2.2"},
              {"Mate0.1", "Mate0.3.1", "Mate3.2"},
              {"Mate1.3", "Mate1.1.0", "Mate2.4"}}};
  m.pannelloDopoCatenaSempre = true;
  m.homeRiprendeMusica = false;
  return m;
}
const MappaInfo kInfo = Info();
}  // namespace

MenuMate01::MenuMate01() : MapFrame(kInfo) {}

PartiMappa MenuMate01::Collega() {
  PartiMappa p;
  // One entry more than cammini: row 7 uses index 4, bambino5, which has no walk of its own.
  p.camminatori = {bambino1, bambino2, bambino3, bambino4, bambino5};
  p.cammini = {_bambino1, _bambino2, _bambino3, _bambino4};
  // Entry 0 answers to bit 0 of premi, the value 1 in row 7.
  p.premi = {{_cannone, "cannone"}};
  p.completo = cannoneCompleto;
  p.pulsante = OggettoDi(buttonAvanti);
  p.animPulsante = _buttonAvanti;
  p.controlloPulsante = buttonAvanti;
  p.replay = {{fioriButton, fioriImage},
              {interrogativoButton, interrogativoImage},
              {bambiniButton, bambiniImage},
              {personeButton, personeImage}};
  p.icone = {fioriImage, interrogativoImage, bambiniImage, personeImage};
  p.copia = &nSequenza0;
  CollegaSentiero(*this, p);
  return p;
}

// The button is hidden before ControlloBambinoAttivo, because the row applied there may show it
// again; the other way round, a button shown by a Subito row would vanish.
void MenuMate01::Start() {
  Prepara();
  LeggiChiavi(key::errori1);
  Mostra(effettoStelle, false);
  NascondiPulsante();
  DeterminaPulsanti();
  DeterminaLinguaGioco();
  ControlloBambinoAttivo();
  ControlloLivelloFinito();
}

}  // namespace zb

using zb::MenuMate01;

ZB_SCRIPT(MenuMate01, c) {
  c.Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(livelloBonus), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(sfondo))
      .Field(ZB_MEMBER(sfondi), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(livelloCompletatoPanel))
      .Field(ZB_MEMBER(complimenti))
      .Field(ZB_MEMBER(livello))
      .Field(ZB_MEMBER(completato))
      .Field(ZB_MEMBER(erroriText))
      .Field(ZB_MEMBER(nErrori))
      .Field(ZB_MEMBER(_bambino1))
      .Field(ZB_MEMBER(bambino1))
      .Field(ZB_MEMBER(_bambino2))
      .Field(ZB_MEMBER(bambino2))
      .Field(ZB_MEMBER(_bambino3))
      .Field(ZB_MEMBER(bambino3))
      .Field(ZB_MEMBER(_bambino4))
      .Field(ZB_MEMBER(bambino4))
      .Field(ZB_MEMBER(bambino5))
      .Field(ZB_MEMBER(_cannone))
      .Field(ZB_MEMBER(buttonAvanti))
      .Field(ZB_MEMBER(_buttonAvanti))
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(cannoneCompleto))
      .Field(ZB_MEMBER(fioriButton))
      .Field(ZB_MEMBER(fioriImage))
      .Field(ZB_MEMBER(interrogativoButton))
      .Field(ZB_MEMBER(interrogativoImage))
      .Field(ZB_MEMBER(bambiniButton))
      .Field(ZB_MEMBER(bambiniImage))
      .Field(ZB_MEMBER(personeButton))
      .Field(ZB_MEMBER(personeImage))
      .Field(ZB_MEMBER(elencoPulsanti), eng::AsPicture{}, eng::Required)
      .Length("sfondi", 2, 2)
      .Length("elencoPulsanti", 8, 8)
      .Triggers("_bambino1", {"bambino1"})
      .Triggers("_bambino2", {"bambino2"})
      .Triggers("_bambino3", {"bambino3"})
      .Triggers("_bambino4", {"bambino4"})
      .Triggers("_cannone", {"cannone"})
      .Handler("FioriButton", &MenuMate01::FioriButton)
      .Handler("InterrogativoButton", &MenuMate01::InterrogativoButton)
      .Handler("BambiniButton", &MenuMate01::BambiniButton)
      .Handler("PersoneButton", &MenuMate01::PersoneButton)
      .Routine("Bambino1", 3.0, &MenuMate01::Bambino1)
      .Routine("Bambino2", 3.0, &MenuMate01::Bambino2)
      .Routine("Bambino3", 3.0, &MenuMate01::Bambino3)
      .Routine("Bambino4", 3.0, &MenuMate01::Bambino4);
  // The flag is true for the maps that bind through CollegaSentiero; the mixed path's map, which
  // uses CollegaComuni, passes false.
  zb::RegistraFrameMappa(c, true);
}
