/*
 * Draws a comparison with its second number missing and offers five tiles, one of which fits.
 * Gioca clears the board and starts Partenza, which draws the numbers, colours the tiles and deals
 * out the values before they appear one by one. The tile class reports drops through current: a
 * right one to ScopriSecondoNumero, a wrong one to Errore. Update hands contatore and fine to the
 * star display in each frame, and Next reads fine to choose between a new round and the save.
 */
#include "games/counting/Mate021.h"

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/counting/Mate0211.h"

namespace zb {

eng::Ref<Mate021> Mate021::current;

namespace {
// Sign pictures in the scene list.
constexpr int kSegnoMinore = 0, kSegnoMaggiore = 1;
// The largest number a tile can carry.
constexpr int kMassimo = 20;
}  // namespace

// The station is fixed and depends on no field, so this can be static and is ready before Start
// has loaded anything.
ServedPath Mate021::Servito() { return Serve(Station{1, 2}); }

void Mate021::Awake() {
  if (!current) current = SelfAs<Mate021>();
  maggMin = {0, 1, 2, 3, 4, 5, 6, 7};
}

void Mate021::Start() {
  errori = Prefs().GetInt(Servito().ErrorKey());
  livelloFinito = Prefs().GetInt(Servito().FinishedKey());
  Gioca();
}

// The star display is refreshed here and not in the step that raises contatore, so fine is brought
// up to date by the frames that run between AvviaEffettoStelle and Next.
void Mate021::Update() {
  if (test) {
    test = false;
    ScopriSecondoNumero();
  }
  auto stelle = Stelle();
  PerFrameStarDisplay(*this, stelle, contatore, fine, "contatore: Out of Range");
}

void Mate021::Gioca() {
  TogliNumeri();
  StartRoutine("Partenza");
}

// Runs at the star step and again from Gioca; the second call is what clears the board for the
// first round, when no star step has run.
void Mate021::TogliNumeri() {
  Nascondi(segno);
  Nascondi(primoNumero);
  Nascondi(secondoNumero);
  // A tile may still be under the finger: a hidden tile runs no drop test, so send each
  // one home now, or it would come back at a stale spot with its siblings locked.
  for (int k = 1; k <= 5; ++k)
    if (auto* t = TesseraMate021::Membro(k)) t->TornaPosizioneIniziale();
  for (const auto& t : Tessere()) Nascondi(t);
}

void Mate021::Partenza() {
  // A round that could not be drawn stops here with the board still hidden, so no numbers left
  // from the round before are shown.
  if (!DeterminaSegno()) return;
  DeterminaColoreRisultati();
  DeterminaPosizioneRisultati();
}

// Codes 0 to 3 mean greater-than and 4 to 7 less-than. A kind can come up at most four times,
// which is the length required of each number list.
bool Mate021::DeterminaSegno() {
  // Four greater-than and four less-than codes for six rounds: 2 to 4 of each kind.
  return ShuffleAndTake(Rand(), maggMin) <= 3 ? Maggiore() : Minore();
}

bool Mate021::Maggiore() { return Confronto(true); }
bool Mate021::Minore() { return Confronto(false); }

// Builds the statement for either kind. With n = 5, "5 > ?" takes ne from 0 to 4 and wrong values
// from 6 to 20; "5 < ?" takes ne from 6 to 20 and wrong values from 0 to 4. n itself is in neither
// group, so no tile repeats the number on show.
bool Mate021::Confronto(bool maggiore) {
  std::vector<int>& bag = maggiore ? listaNumeriMaggiore : listaNumeriMinore;
  const char* rotto = maggiore ? "listaNumeriMaggiore: Out of Range" : "listaNumeriMinore: Out of Range";
  if (bag.empty()) {
    Log(rotto);
    return false;
  }
  const int valore = BagDraw(Rand(), bag);
  // The true side must hold a value and the other side four.
  const int daUnaParte = maggiore ? valore : kMassimo - valore;
  // Both counts cover the numbers 0 to 20 on one side of valore. For greater-than, 16 leaves 17 to
  // 20, just enough for four wrong tiles, while 17 leaves three and is refused. For less-than, 4
  // is the lowest that passes, with 0 to 3 as wrong values.
  const int dallAltra = maggiore ? kMassimo - valore : valore;
  if (daUnaParte < 1 || dallAltra < 4) {
    Log(rotto);
    return false;
  }
  n = valore;
  // Range leaves out its upper end: n keeps ne below n, and kMassimo + 1 lets 20 be drawn.
  ne = maggiore ? Rand().Range(0, n) : Rand().Range(n + 1, kMassimo + 1);
  if (maggiore)
    for (int v = n + 1; v <= kMassimo; ++v) risultatiErrati.push_back(v);
  else
    for (int v = 0; v < n; ++v) risultatiErrati.push_back(v);
  Shuffle(Rand(), risultatiErrati);
  // The check on dallAltra guarantees at least four entries, so indices 0 to 3 exist.
  n1 = risultatiErrati[0];
  n2 = risultatiErrati[1];
  n3 = risultatiErrati[2];
  n4 = risultatiErrati[3];
  // The loops above append without clearing, so the list has to be empty again before the next
  // round. The failing exits come before the loops and leave it empty too.
  risultatiErrati.clear();
  MostraFigura(segno, elencoSegni, maggiore ? kSegnoMaggiore : kSegnoMinore);
  MostraFigura(primoNumero, elencoNumeri, n);
  MettiFigura(secondoNumero, puntoInterrogativo);
  return true;
}

// Drawing from a bag gives the tiles five different colour indices, with no link to which tile is
// right. A missing tile still uses up its draw.
void Mate021::DeterminaColoreRisultati() {
  std::vector<int> colori{0, 1, 2, 3, 4};
  for (const auto& t : Tessere()) {
    const int c = BagDraw(Rand(), colori);
    auto* o = t.get();
    if (!o) continue;
    if (c < 0 || static_cast<std::size_t>(c) >= elencoColori.size()) {
      Log("elencoColori: Out of Range");
      continue;
    }
    if (auto* s = o->GetSprite()) s->color = elencoColori[static_cast<std::size_t>(c)];
  }
}

// Code 0 is the right number, 1 to 4 are the wrong ones. For "5 > ?" with ne = 2, wrong values 9,
// 14, 7, 11 and codes 3, 0, 4, 1, 2, the tiles read 7, 2, 11, 9, 14 and tile 2 alone gets
// posizioneCorretta 1.
void Mate021::DeterminaPosizioneRisultati() {
  std::vector<int> codici{0, 1, 2, 3, 4};
  p1 = BagDraw(Rand(), codici);
  p2 = BagDraw(Rand(), codici);
  p3 = BagDraw(Rand(), codici);
  p4 = BagDraw(Rand(), codici);
  // Four draws have left a single code, so the last tile takes it without a draw.
  p5 = codici.front();
  const int codiciTessere[5] = {p1, p2, p3, p4, p5};
  const int valori[5] = {ne, n1, n2, n3, n4};
  auto tessere = Tessere();
  for (int k = 1; k <= 5; ++k) {
    const int code = codiciTessere[k - 1];
    MostraFigura(tessere[static_cast<std::size_t>(k - 1)], elencoNumeri, valori[code]);
    // Written while the tiles are still hidden; each tile answers from its own reveal.
    if (auto* t = TesseraMate021::Membro(k)) t->posizioneCorretta = code == 0 ? 1 : 0;
  }
  // Comes last, so that pictures and flags are in place when the reveal begins.
  MostraNumeri();
}

void Mate021::MostraNumeri() {
  Mostra(segno);
  Mostra(primoNumero);
  Mostra(secondoNumero);
  PlayEffect(blop);
  StartRoutine("MostraRisultato1");
}

// Tile K is element K - 1. Each step starts the one for the next tile, and tile 5 starts none.
template <int K>
void Mate021::MostraRisultato() {
  Mostra(Tessere()[K - 1]);
  PlayEffect(blop);
  if constexpr (K == 1) StartRoutine("MostraRisultato2");
  else if constexpr (K == 2) StartRoutine("MostraRisultato3");
  else if constexpr (K == 3) StartRoutine("MostraRisultato4");
  else if constexpr (K == 4) StartRoutine("MostraRisultato5");
}

// One right tile completes the statement, so the star step starts straight from here with no count
// of answers.
void Mate021::ScopriSecondoNumero() {
  MostraFigura(secondoNumero, elencoNumeri, ne);
  PlayEffect(coppiaOk);
  StartRoutine("AvviaEffettoStelle");
}

void Mate021::Errore() {
  errori = SaturatingAdd(errori, 1);
  PlayEffect(sbagliato);
}

// The pause keeps the music from playing under the win sound; EndStarSequence in Next resumes it.
void Mate021::AvviaEffettoStelle() {
  PauseArithmeticMusic();
  PlayEffect(win);
  contatore += 1;
  TogliNumeri();
  Mostra(effettoStelle);
  StartRoutine("Next");
}

void Mate021::Next() {
  EndStarSequence(kGameAudio, effettoStelle);
  if (fine) FineGioco();
  else Gioca();
}

// The restart step has resumed the music already: the save leaves it alone.
void Mate021::FineGioco() { EndOfGameSave(*this, FrameAudio{}, Servito(), livelloFinito, errori); }

void Mate021::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

// risultatiErrati must come from the scene empty because Confronto appends to it. elencoNumeri
// needs 21 pictures since a number from 0 to 20 is used directly as its index.
ZB_SCRIPT(Mate021, c) {
  c.Field("effettoStelle", &Mate021::effettoStelle)
      .Field("segno", &Mate021::segno)
      .Field("primoNumero", &Mate021::primoNumero)
      .Field("secondoNumero", &Mate021::secondoNumero)
      .Field("elencoNumeri", &Mate021::elencoNumeri, eng::AsPicture{}, eng::Required)
      .Field("elencoSegni", &Mate021::elencoSegni, eng::AsPicture{}, eng::Required)
      .Field("elencoColori", &Mate021::elencoColori, eng::Required)
      .Field("risultatiErrati", &Mate021::risultatiErrati)
      .Field("listaNumeriMaggiore", &Mate021::listaNumeriMaggiore, eng::Required)
      .Field("listaNumeriMinore", &Mate021::listaNumeriMinore, eng::Required)
      .Field("puntoInterrogativo", &Mate021::puntoInterrogativo, eng::AsPicture{}, eng::Required)
      .Field("coppiaOk", &Mate021::coppiaOk, eng::AsClip{}, eng::Required)
      .Field("sbagliato", &Mate021::sbagliato, eng::AsClip{}, eng::Required)
      .Field("blop", &Mate021::blop, eng::AsClip{}, eng::Required)
      .Field("win", &Mate021::win, eng::AsClip{}, eng::Required);
  BindStarRow(c)
      .Field("risultato1", &Mate021::risultato1)
      .Field("risultato2", &Mate021::risultato2)
      .Field("risultato3", &Mate021::risultato3)
      .Field("risultato4", &Mate021::risultato4)
      .Field("risultato5", &Mate021::risultato5)
      .Field("test", &Mate021::test)
      // A game asks up to four rounds of one kind; these ranges leave each of them a right
      // value and four wrong ones within 0..20.
      .Length("listaNumeriMaggiore", 4)
      .Within("listaNumeriMaggiore", 1, 16)
      .Length("listaNumeriMinore", 4)
      .Within("listaNumeriMinore", 4, 19)
      .Length("risultatiErrati", 0, 0)
      .Length("elencoNumeri", 21, 21)
      .Length("elencoSegni", 2, 2)
      .Length("elencoColori", 5, 5)
      .Handler("HomeButton", &Mate021::HomeButton)
      .Routine("Partenza", 1.0, &Mate021::Partenza)
      .Routine("MostraRisultato1", 0.5, &Mate021::MostraRisultato<1>)
      .Routine("MostraRisultato2", 0.5, &Mate021::MostraRisultato<2>)
      .Routine("MostraRisultato3", 0.5, &Mate021::MostraRisultato<3>)
      .Routine("MostraRisultato4", 0.5, &Mate021::MostraRisultato<4>)
      .Routine("MostraRisultato5", 0.5, &Mate021::MostraRisultato<5>)
      .Routine("AvviaEffettoStelle", 1.0, &Mate021::AvviaEffettoStelle)
      .Routine("Next", 2.0, &Mate021::Next);
}

}  // namespace zb
