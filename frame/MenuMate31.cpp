/*
 * Describes the mixed map, which has three stations instead of four and no rewards, and supplies
 * its own closing panel. Info and Collega feed MapFrame with the table and the scene objects.
 * Start also loads the error tallies of the other three paths, and LivelloCompletato adds them to
 * this path's own. Those tallies must therefore be loaded before the saved step is applied.
 */
#include "frame/MenuMate31.h"

#include <climits>
#include <string>

#include "common/Progress.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

namespace {
MappaInfo Info() {
  MappaInfo m;
  m.percorso = 4;
  m.chiave = key::sequenza3;
  m.chiaveFine = key::fineLivello3;
  m.stazioni = 3;
  // The position in the list is the value read. Row 5 is the final arrival: it writes 6, marks the
  // path finished and asks for the panel. Row 6 is any later visit, with the play button hidden
  // and no panel.
  m.righe = {
      /* 0 */ {.camminatore = 0, .play = Play::Subito},
      /* 1 */ {.camminatore = 1, .scrive = 2, .play = Play::Subito},
      /* 2 */ {.camminatore = 1, .play = Play::Subito},
      /* 3 */ {.camminatore = 2, .scrive = 4, .play = Play::Subito},
      /* 4 */ {.camminatore = 2, .play = Play::Subito},
      /* 5 */ {.camminatore = 3, .scrive = 6, .fine = true, .pannello = true, .play = Play::Nascondi},
      /* 6 */ {.play = Play::Nascondi},
  };
  // Above 6: an empty line, and the play button stays as the scene has it.
  m.negativoComeZero = true;
  m.lineaFuoriTabella = "";
  // The lists have four places, so the fourth is filled with nullptr; with stazioni at 3, valid
  // indices are 0 to 2.
  m.trigger = {"Astronave30", "Astronave31", "Astronave32", nullptr};
  m.routine = {"Astronave30", "Astronave31", "Astronave32", nullptr};
  // The three names in a line are equal, so the choice among them makes no difference here.
  m.scene = {{{"Mate4.0", "Mate4.0", "Mate4.0"},
              {"Sequenza10", "Sequenza10", "Sequenza10"},
              {"Sequenza11", "Sequenza11", "Sequenza11"},
              {nullptr, nullptr, nullptr}}};
  m.homeRiprendeMusica = false;
  return m;
}
const MappaInfo kInfo = Info();
}  // namespace

MenuMate31::MenuMate31() : MapFrame(kInfo) {}

PartiMappa MenuMate31::Collega() {
  PartiMappa p;
  p.camminatori = {_astronave30, _astronave31, _astronave32, _astronave33};
  p.cammini = {astronave30, astronave31, astronave32};
  p.pulsante = ButtonAvanti;
  p.totaleErroriText = totaleErroriText;
  p.replay = {{_dischi, _dischiImage}, {_asteroidi, _asteroidiImage}, {_alieni, _alieniImage}};
  p.copia = &nSequenza3;
  CollegaComuni(*this, p);
  return p;
}

// The button is not hidden first, as it is in the other maps; rows 5 and 6 hide it through
// Play::Nascondi.
void MenuMate31::Start() {
  Prepara();
  LeggiChiavi(key::errori4);
  // These three must be read before ControlloAstronautaAttivo, because row 5 can open the panel
  // from there and the total would then count them as 0.
  e1 = Prefs().GetInt(key::errori1);
  e2 = Prefs().GetInt(key::errori2);
  e3 = Prefs().GetInt(key::errori3);
  // Guards the access to element 0; with an empty list the button keeps its picture and a line is
  // logged.
  if (pulsantePlay.empty()) Log("pulsantePlay: no picture");
  else MettiFigura(ButtonAvanti, pulsantePlay[0]);
  Mostra(effettoStelle, false);
  DeterminaLinguaGioco();
  ControlloAstronautaAttivo();
  ControlloLivelloFinito();
}

// Works from the loaded fields, so a repeated call gives the same sums. With 2, 0 and 1 from the
// other paths and 3 here, the texts read 3 and 6.
void MenuMate31::LivelloCompletato() {
  // Summed wide so that absurd stored tallies cannot overflow into a negative total.
  const long long total = 0LL + e1 + e2 + e3 + errori;
  // Clamps only the stored int; the text below shows the wide total. Four tallies of 2147483647
  // give 8589934588 on screen and 2147483647 in somma.
  somma = total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : static_cast<int>(total);
  if (auto* t = nErrori.get()) t->text = std::to_string(errori);
  if (auto* t = nTotaleErrori.get()) t->text = std::to_string(total);
  Mostra(livelloCompletatoPanel, true);
  PauseArithmeticMusic();
  // Without a sound manager the panel still appears, just without the jingle.
  if (auto* jingle = SoundManagerScript::current.get()) jingle->PlaySound(livelloBonus);
}

}  // namespace zb

using zb::MenuMate31;

ZB_SCRIPT(MenuMate31, c) {
  c.Field(ZB_MEMBER(livelloBonus), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(complimenti))
      .Field(ZB_MEMBER(livello))
      .Field(ZB_MEMBER(completato))
      .Field(ZB_MEMBER(erroriText))
      .Field(ZB_MEMBER(totaleErroriText))
      .Field(ZB_MEMBER(nErrori))
      .Field(ZB_MEMBER(nTotaleErrori))
      .Field(ZB_MEMBER(livelloCompletatoPanel))
      .Field(ZB_MEMBER(astronave30))
      .Field(ZB_MEMBER(_astronave30))
      .Field(ZB_MEMBER(astronave31))
      .Field(ZB_MEMBER(_astronave31))
      .Field(ZB_MEMBER(astronave32))
      .Field(ZB_MEMBER(_astronave32))
      .Field(ZB_MEMBER(_astronave33))
      .Field(ZB_MEMBER(ButtonAvanti))
      .Field(ZB_MEMBER(pulsantePlay), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(_asteroidiImage))
      .Field(ZB_MEMBER(_dischiImage))
      .Field(ZB_MEMBER(_alieniImage))
      .Field(ZB_MEMBER(_asteroidi))
      .Field(ZB_MEMBER(_dischi))
      .Field(ZB_MEMBER(_alieni))
      .Length("pulsantePlay", 1)
      .Triggers("astronave30", {"Astronave30"})
      .Triggers("astronave31", {"Astronave31"})
      .Triggers("astronave32", {"Astronave32"})
      .Handler("DischiButton", &MenuMate31::DischiButton)
      .Handler("AsteroidiButton", &MenuMate31::AsteroidiButton)
      .Handler("AlieniButton", &MenuMate31::AlieniButton)
      .Routine("Astronave30", 4.0, &MenuMate31::Astronave30)
      .Routine("Astronave31", 4.5, &MenuMate31::Astronave31)
      .Routine("Astronave32", 5.5, &MenuMate31::Astronave32);
  zb::RegistraFrameMappa(c, false);
}
