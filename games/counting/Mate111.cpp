#include "games/counting/Mate111.h"

#include "common/RoundFrame.h"
#include "common/ServedPath.h"
#include "common/StarRowFields.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/counting/SegnoMancante.h"

namespace zb {

namespace {

// Entries of `segni` this game shows (2 and 3 are the comparison signs, unused here).
constexpr int kPiu = 0, kMeno = 1, kPer = 4;

constexpr ServedPath kServito = Serve(Station{3, 1});

}  // namespace

eng::Ref<Mate111> Mate111::current;

void Mate111::Awake() {
  finito = false;
  Nascondi(effettoStelle);
  contatoreStelle = 0;
  if (!current) current = SelfAs<Mate111>();
}

void Mate111::Start() {
  nFineLivello = Prefs().GetInt(kServito.FinishedKey());
  Disattiva(_button1);
  Disattiva(_button2);
  Disattiva(_button3);
  errori = 0;  // a fresh tally: the stored one is overwritten at the end
  Resetta();
  ControlloPresenzaOggetto();
  Gioca();
}

void Mate111::Resetta() {
  for (auto* o : {&primoNumero, &secondoNumero, &risultato, &segno, &uguale, &bollaVuota, &corniceOperazione})
    Nascondi(*o);
  Nascondi(_button1);
  Nascondi(_button2);
  Nascondi(_button3);
  primoValore.clear();
  secondoValore.clear();
}

void Mate111::ControlloPresenzaOggetto() { StoryObjectRule(oblo, true, nFineLivello); }

void Mate111::Gioca() {
  if (finito) {
    RitornaAlMenu();
    return;
  }
  Operazioni();
}

// The kind is drawn afresh every round, so a game may be all of one kind.
void Mate111::Operazioni() {
  switch (Rand().Range(0, 3)) {
    case 0: Somma(); break;
    case 1: Sottrazione(); break;
    default: Moltiplicazione(); break;
  }
  MostraFigura(primoNumero, numeri, v1);
  MostraFigura(secondoNumero, numeri, v2);
  MostraFigura(risultato, numeri, r1);
  StartRoutine("MostraOperazione");
}

void Mate111::Somma() {
  operazione = 1;
  const Operandi o = SommaDaiValori(Rand(), 10, 51, primoValore, secondoValore);
  v1 = o.a;
  v2 = o.b;
  r1 = o.r;
  MostraFigura(segno, segni, kPiu);
}

void Mate111::Sottrazione() {
  operazione = 2;
  const Operandi o = DifferenzaDaiValori(Rand(), 10, 50, 50, primoValore, secondoValore);
  v1 = o.a;
  v2 = o.b;
  r1 = o.r;
  MostraFigura(segno, segni, kMeno);
}

// 2 x 2 = 2 + 2 would make two buttons right, so a product of 4 is drawn once more from
// factors 3 to 7, which cannot give it.
void Mate111::Moltiplicazione() {
  operazione = 3;
  v1 = Rand().Range(1, 8);
  v2 = Rand().Range(1, 8);
  r1 = v1 * v2;
  if (r1 == 4) {
    v1 = Rand().Range(3, 8);
    v2 = Rand().Range(3, 8);
    r1 = v1 * v2;
  }
  MostraFigura(segno, segni, kPer);
}

// --- reveal chain ------------------------------------------------------------------------

void Mate111::MostraOperazione() {
  for (auto* o : {&primoNumero, &secondoNumero, &risultato, &uguale, &corniceOperazione, &bollaVuota}) Mostra(*o);
  PlayEffect(blop);
  StartRoutine("MostraPrimoButton");
}

// The buttons, the answers and the star step are the shared round's (GiroSegno.h).

// The full display, but silent: a counter outside 0..6 is simply ignored.
void Mate111::VerificaStelle() {
  const auto stelle = Stelle();
  const int n = static_cast<int>(stelle.size());
  if (contatoreStelle < 0 || contatoreStelle > n) return;
  for (int i = 0; i < n; ++i) Mostra(stelle[static_cast<std::size_t>(i)], i < contatoreStelle);
  if (contatoreStelle == n) finito = true;
}

// Its own order: the music first, then the tally before the marker.
void Mate111::RitornaAlMenu() {
  ResumeArithmeticMusic();
  if (!Replay(nFineLivello)) {
    Prefs().SetInt(kServito.ErrorKey(), errori);
    Prefs().SetInt(kServito.ProgressKey(), kServito.stationMarker);
  }
  LoadScene(kServito.ReturnMap());
}

void Mate111::HomeButton() { GoHome(*this, kGameAudio, kServito); }

ZB_SCRIPT(Mate111, c) {
  c.Field("sbagliato", &Mate111::sbagliato, eng::AsClip{}, eng::Required)
      .Field("win", &Mate111::win, eng::AsClip{}, eng::Required)
      .Field("blop", &Mate111::blop, eng::AsClip{}, eng::Required)
      .Field("coppiaOk", &Mate111::coppiaOk, eng::AsClip{}, eng::Required)
      .Field("corniceOperazione", &Mate111::corniceOperazione)
      .Field("oblo", &Mate111::oblo)
      .Field("primoNumero", &Mate111::primoNumero)
      .Field("secondoNumero", &Mate111::secondoNumero)
      .Field("segno", &Mate111::segno)
      .Field("bollaVuota", &Mate111::bollaVuota)
      .Field("uguale", &Mate111::uguale)
      .Field("risultato", &Mate111::risultato)
      .Field("numeri", &Mate111::numeri, eng::AsPicture{}, eng::Required)
      .Field("segni", &Mate111::segni, eng::AsPicture{}, eng::Required)
      .Field("primoValore", &Mate111::primoValore)
      .Field("secondoValore", &Mate111::secondoValore)
      .Field("_button1", &Mate111::_button1)
      .Field("_button2", &Mate111::_button2)
      .Field("_button3", &Mate111::_button3);
  BindStarRow(c)
      .Field("effettoStelle", &Mate111::effettoStelle)
      // Numbers reach 50; the times sign is entry 4 of the signs.
      .Length("numeri", 51)
      .Length("segni", 5)
      // Work lists of a round: the draw indexes them from empty.
      .Length("primoValore", 0, 0)
      .Length("secondoValore", 0, 0)
      .Handler("Button1", &Mate111::Button1)
      .Handler("Button2", &Mate111::Button2)
      .Handler("Button3", &Mate111::Button3)
      .Handler("HomeButton", &Mate111::HomeButton)
      .Routine("MostraOperazione", 0.8, &Mate111::MostraOperazione)
      .Routine("MostraPrimoButton", 0.8, &Mate111::MostraPrimoButton)
      .Routine("MostraSecondoButton", 0.8, &Mate111::MostraSecondoButton)
      .Routine("MostraTerzoButton", 0.8, &Mate111::MostraTerzoButton)
      .Routine("Esatto2", 1.3, &Mate111::Esatto2)
      .Routine("Riavvia", 2.4, &Mate111::Riavvia);
}

}  // namespace zb
