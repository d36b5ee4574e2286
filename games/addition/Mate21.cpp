/*
 * Runs rounds in which three trucks each carry a subtraction and three bubbles carry the
 * differences in shuffled order. CaricaCamion draws the differences r1 to r3, builds a subtraction
 * for each, deals the results to the bubbles and starts their reveal. Update waits until all three
 * campanello flags are up, then adds a star and sends the trucks out. Ricomincia then either
 * starts the next round through Gioca or goes on to the closing star sequence and the save. The
 * first round skips Gioca, since Start calls CaricaCamion directly.
 */
#include "games/addition/Mate21.h"

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/addition/Risultato1.h"

namespace zb {

eng::Ref<Mate21> Mate21::current;

ServedPath Mate21::Servito() const { return Serve(nLivelloGioco, {3, 3}, {2, 3}); }

void Mate21::Awake() {
  // The shared reference is filled only while it is empty, so a second instance does not displace
  // the first.
  if (!current) current = SelfAs<Mate21>();
  // The draw in IngressoCamion passes over the last entry, so 7 only fills that place and the
  // first round uses pictures 0 to 6. Gioca refills the bag with 0 to 6, which leaves 0 to 5 for
  // later rounds.
  numeroImmagineCamion = {0, 1, 2, 3, 4, 5, 6, 7};
}

void Mate21::Start() {
  // Servito depends on this value, so it is read before the error count and the finished level,
  // and the finished level before the story objects that are shown by it.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  CalcoloErrori();
  ControlloLivelloFinito();
  ControlloPresenzaOggetto();
  finito = false;
  Nascondi(effettoStella);
  for (const auto& b : Bolle()) Mostra(b);
  contatoreStelle = 0;
  DisattivaBolle();
  // The trucks' drive-in starts with the scene; only their loads are chosen here.
  CaricaCamion();
}

void Mate21::CalcoloErrori() { errori = Prefs().GetInt(Servito().ErrorKey()); }
void Mate21::ControlloLivelloFinito() { livelloFinito = Prefs().GetInt(Servito().FinishedKey()); }

void Mate21::ControlloPresenzaOggetto() {
  // The object of the path this visit saves to: the hull below hard, the helmet from 3 on.
  const bool sottrazione = BelowHard(nLivelloGioco);
  StoryObjectRule(astronaveCorpo, sottrazione, livelloFinito);
  StoryObjectRule(casco, !sottrazione, livelloFinito);
}

void Mate21::DisattivaBolle() {
  for (const auto& b : Bolle()) Nascondi(b);
  Nascondi(risultato1);
  Nascondi(risultato2);
  Nascondi(risultato3);
}

void Mate21::Update() {
  // One check clears the three flags, so a round is won exactly once.
  if (campanello1 && campanello2 && campanello3) {
    // The flags drop before CamionFuori is due; left up, they would add a star on every update
    // until then.
    campanello1 = campanello2 = campanello3 = false;
    AggiungiStella();
    StartRoutine("CamionFuori");
  }
  MostraStelle();
}

// A negative count works as a request to clear the row: it goes back to 0 and the stars are
// hidden.
void Mate21::MostraStelle() {
  auto stelle = Stelle();
  if (contatoreStelle < 0) {
    contatoreStelle = 0;
    HideStars(stelle);
    return;
  }
  // 0 changes nothing (the stars start hidden in the scene); above six neither, silently.
  if (contatoreStelle > 0) FullStarDisplay(*this, stelle, contatoreStelle, finito, {});
}

// --- round set-up --------------------------------------------------------------------------

void Mate21::Gioca() {
  // Rebuilds what the last round used up or moved: the picture bag, the bubbles' places, the
  // trucks' starting point and their animators. Bubbles stay hidden until the reveal chain shows
  // them again.
  numeroImmagineCamion = {0, 1, 2, 3, 4, 5, 6};
  DisattivaBolle();
  const auto bolle = Bolle();
  for (std::size_t k = 0; k < bolle.size(); ++k)
    if (auto* b = bolle[k].get()) b->SetPosition(kCaseBolle[k]);
  // Hidden and shown in the same step, an animator would carry on from its exit pose:
  // reset it so the drive-in starts again.
  for (const auto& c : Camion()) {
    Mostra(c);
    if (auto* o = c.get()) o->SetPosition(kPartenzaCamion);
  }
  for (const auto& a : Animazioni())
    if (auto* anim = a.get()) anim->Reset();
  for (const auto* n : {&number1, &number2, &number3, &number4, &number5, &number6, &segno1, &segno2, &segno3})
    Mostra(*n);
  CaricaCamion();
}

// The order matters: the list of differences must exist before three are drawn, and each
// subtraction needs its own difference. The flags are cleared first so that none from the last
// round counts towards this one.
void Mate21::CaricaCamion() {
  campanello1 = campanello2 = campanello3 = false;
  IngressoCamion();
  DeterminaRisultati();
  DeterminaValoriRisultati();
  ScegliOperazionePrimoCamion();
  ScegliOperazioneSecondoCamion();
  ScegliOperazioneTerzoCamion();
  StartRoutine("VisualizzaBolla1");
}

void Mate21::IngressoCamion() {
  for (const auto& c : Camion()) {
    const int figura = LastExcludedDraw(Rand(), numeroImmagineCamion, 0, true);
    MostraFigura(c, immagineCamion, figura);
  }
}

// Appends to elencoRisultati, which DeterminaValoriRisultati empties after use. vMax is also the
// largest minuend, so at easy both differences and minuends stop at 10.
void Mate21::DeterminaRisultati() {
  int da = 1, a = 10;
  switch (DifficultyOf(nLivelloGioco)) {
    case Difficulty::Easy: da = 1, a = 10; break;
    case Difficulty::Medium: da = 4, a = 20; break;
    case Difficulty::Hard: da = 10, a = 50; break;
  }
  for (int d = da; d <= a; ++d) elencoRisultati.push_back(d);
  vMax = a;
}

// BagDraw takes its value out of the list, so the three differences are distinct and a bubble fits
// one truck only. The shortest list has ten entries, enough for three draws.
void Mate21::DeterminaValoriRisultati() {
  r1 = BagDraw(Rand(), elencoRisultati);
  r2 = BagDraw(Rand(), elencoRisultati);
  if (!elencoRisultati.empty())
    r3 = elencoRisultati[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(elencoRisultati.size())))];
  elencoRisultati.clear();
}

// Builds the pairs m - (m - d) from vMax down to d and draws one. With vMax 10 and d 7 they are 10
// - 3, 9 - 2, 8 - 1 and 7 - 0, and the draw picks among the first three. With d 10 only 10 - 0
// exists.
void Mate21::ScegliOperazione(int d, int& minuendo, int& sottraendo, eng::Picture& primo, eng::Picture& secondo,
                              const eng::Ref<eng::Object>& numeroPrimo, const eng::Ref<eng::Object>& numeroSecondo) {
  for (int m = vMax; m >= d; --m) {
    primoValore.push_back(m);
    secondoValore.push_back(m - d);
  }
  // The last pair is d - 0: drawn only when it is the only one (d equal to vMax).
  const int i = LastExcludedIndex(Rand(), primoValore, 0);
  if (i >= 0) {
    minuendo = primoValore[static_cast<std::size_t>(i)];
    sottraendo = secondoValore[static_cast<std::size_t>(i)];
  }
  primoValore.clear();
  secondoValore.clear();
  // MostraFigura's result guards the index: the picture is copied from the list only when it was
  // shown.
  if (MostraFigura(numeroPrimo, immagineNumeri, minuendo)) primo = immagineNumeri[static_cast<std::size_t>(minuendo)];
  if (MostraFigura(numeroSecondo, immagineNumeri, sottraendo))
    secondo = immagineNumeri[static_cast<std::size_t>(sottraendo)];
}

void Mate21::ScegliOperazionePrimoCamion() {
  ScegliOperazione(r1, v1, v2, primoNumeroCamion1, secondoNumeroCamion1, number1, number2);
}
void Mate21::ScegliOperazioneSecondoCamion() {
  ScegliOperazione(r2, v3, v4, primoNumeroCamion2, secondoNumeroCamion2, number3, number4);
}
void Mate21::ScegliOperazioneTerzoCamion() {
  ScegliOperazione(r3, v5, v6, primoNumeroCamion3, secondoNumeroCamion3, number5, number6);
  // Dealing the bubbles needs only r1 to r3; it is done here as the last step of loading the
  // trucks.
  PosizionaRisultati();
}

// Deals the trucks to the bubbles at random. If p1 is 2 and the differences are 4, 7 and 9, the
// first bubble shows 7 and the marker camion001 moves to the position of camion02.
void Mate21::PosizionaRisultati() {
  posizione = {1, 2, 3};
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  // Two draws have removed their entries, so the one left is the third truck.
  p3 = posizione.empty() ? 0 : posizione.front();
  const int camionDi[3] = {p1, p2, p3};
  const int differenze[3] = {r1, r2, r3};
  const eng::Ref<eng::Object> fermate[3] = {camion01, camion02, camion03};
  const eng::Ref<eng::Object> bolle[3] = {risultato1, risultato2, risultato3};
  const eng::Ref<eng::Object> marcatori[3] = {camion001, camion002, camion003};
  for (int k = 0; k < 3; ++k) {
    const int t = camionDi[k];
    if (t < 1 || t > 3) continue;
    MostraFigura(bolle[k], immagineNumeri, differenze[t - 1]);
    if (auto* marcatore = marcatori[k].get())
      if (auto* fermata = fermate[t - 1].get()) marcatore->SetPosition(fermata->Position());
    // risultato receives the number of the truck, 1 to 3, not the difference shown on the bubble.
    if (auto* bolla = BollaCamion::Membro(k + 1)) bolla->risultato = t;
  }
}

// --- reveal chain --------------------------------------------------------------------------

void Mate21::VisualizzaBolla1() {
  Mostra(bolla1);
  Mostra(risultato1);
  PlayEffect(blop);
  StartRoutine("VisualizzaBolla2");
}

void Mate21::VisualizzaBolla2() {
  Mostra(bolla2);
  Mostra(risultato2);
  PlayEffect(blop);
  StartRoutine("VisualizzaBolla3");
}

void Mate21::VisualizzaBolla3() {
  Mostra(bolla3);
  Mostra(risultato3);
  PlayEffect(blop);
}

// --- round won and the trucks leave --------------------------------------------------------

void Mate21::AggiungiStella() {
  contatoreStelle += 1;
  PlayEffect(esatto);
}

void Mate21::CamionFuori() {
  // The order must follow Animazioni, since each trigger name belongs to one truck's animator.
  const char* uscite[3] = {"uscitaCamion1", "uscitaCamion2", "uscitaCamion3"};
  const auto animazioni = Animazioni();
  for (std::size_t k = 0; k < animazioni.size(); ++k)
    if (auto* a = animazioni[k].get()) a->SetTrigger(uscite[k]);
  StartRoutine("Ricomincia");
}

// Runs 9.0 after the exit triggers, so the trucks are hidden only then. The star was counted and
// displayed well before, which means finito is already settled for this round.
void Mate21::Ricomincia() {
  for (const auto& c : Camion()) Nascondi(c);
  if (finito) StartRoutine("FineLivello");
  else Gioca();
}

void Mate21::FineLivello() {
  StartStarSequence(kGameAudio, effettoStella, win);
  StartRoutine("RitornaAlMenu");
}

// Ends the star sequence before saving; the save gets the finished level read in Start and the
// error count.
void Mate21::RitornaAlMenu() {
  EndStarSequence(kGameAudio, effettoStella);
  EndOfGameSave(*this, kGameAudio, Servito(), livelloFinito, errori);
}

void Mate21::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

// Names in Routine and Triggers are matched as text with those passed to StartRoutine and
// SetTrigger, so rename both sides together.
ZB_SCRIPT(Mate21, c) {
  c.Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(esatto), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(bolla1))
      .Field(ZB_MEMBER(bolla2))
      .Field(ZB_MEMBER(bolla3))
      .Field(ZB_MEMBER(immagineNumeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(immagineCamion), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(number1))
      .Field(ZB_MEMBER(number2))
      .Field(ZB_MEMBER(number3))
      .Field(ZB_MEMBER(number4))
      .Field(ZB_MEMBER(number5))
      .Field(ZB_MEMBER(number6))
      .Field(ZB_MEMBER(segno1))
      .Field(ZB_MEMBER(segno2))
      .Field(ZB_MEMBER(segno3))
      .Field(ZB_MEMBER(effettoStella))
      .Field(ZB_MEMBER(risultato1))
      .Field(ZB_MEMBER(risultato2))
      .Field(ZB_MEMBER(risultato3));
  BindStarRow(c)
      .Field(ZB_MEMBER(camion1))
      .Field(ZB_MEMBER(camion2))
      .Field(ZB_MEMBER(camion3))
      .Field(ZB_MEMBER(camion01))
      .Field(ZB_MEMBER(camion02))
      .Field(ZB_MEMBER(camion03))
      .Field(ZB_MEMBER(camion001))
      .Field(ZB_MEMBER(camion002))
      .Field(ZB_MEMBER(camion003))
      .Field(ZB_MEMBER(Camion1))
      .Field(ZB_MEMBER(Camion2))
      .Field(ZB_MEMBER(Camion3))
      .Field(ZB_MEMBER(elencoRisultati))
      .Field(ZB_MEMBER(primoValore))
      .Field(ZB_MEMBER(secondoValore))
      .Field(ZB_MEMBER(astronaveCorpo))
      .Field(ZB_MEMBER(casco))
      // Differences and minuends reach 50; the first round's bag draws pictures 0 to 6.
      .Length("immagineNumeri", 51)
      .Length("immagineCamion", 7)
      // Work lists: the draws append to them, so they must start empty.
      .Length("elencoRisultati", 0, 0)
      .Length("primoValore", 0, 0)
      .Length("secondoValore", 0, 0)
      .Triggers("Camion1", {"uscitaCamion1"})
      .Triggers("Camion2", {"uscitaCamion2"})
      .Triggers("Camion3", {"uscitaCamion3"})
      .Handler("HomeButton", &Mate21::HomeButton)
      .Routine("VisualizzaBolla1", 10.0, &Mate21::VisualizzaBolla1)
      .Routine("VisualizzaBolla2", 0.8, &Mate21::VisualizzaBolla2)
      .Routine("VisualizzaBolla3", 0.8, &Mate21::VisualizzaBolla3)
      .Routine("CamionFuori", 1.0, &Mate21::CamionFuori)
      .Routine("Ricomincia", 9.0, &Mate21::Ricomincia)
      .Routine("FineLivello", 0.2, &Mate21::FineLivello)
      .Routine("RitornaAlMenu", 2.5, &Mate21::RitornaAlMenu);
}

}  // namespace zb
