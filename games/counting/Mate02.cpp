/*
 * Runs two kinds of round in one script. Start loads the difficulty, and Gioca then begins either
 * the neighbours steps or the product steps. Steps start one another by name, so a round is a
 * chain of routines with its values left in member fields in between. Both kinds meet again in
 * ProssimaOperazione, which leads through the star effect to Next, where fine decides between
 * another round and the final save. The bags filled in Awake serve the whole visit and are not
 * filled again between rounds.
 */
#include "games/counting/Mate02.h"

#include <algorithm>

#include "common/FactorTable.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/counting/Mate001.h"

namespace zb {

eng::Ref<Mate02> Mate02::current;

namespace {
}  // namespace

bool Mate02::Difficile() const { return !BelowHard(nLivelloGioco); }

// The keys read at Start, the final save and the home button go through this path, so
// nLivelloGioco must be loaded before the first call and stay the same afterwards.
ServedPath Mate02::Servito() const { return Serve(nLivelloGioco, {1, 2}, {3, 4}); }

// Returns a reference, so DeterminaPosizioneRisultati can write a tag and MostraRisultato can read
// the same field later. A k outside 1 to 4 lands on mate005, so callers must keep to 1 to 5.
int& Mate02::TagTessera(int k) {
  switch (k) {
    case 1: return mate001;
    case 2: return mate002;
    case 3: return mate003;
    case 4: return mate004;
    default: return mate005;
  }
}

void Mate02::Awake() {
  // The first instance keeps the place; a later one does not replace it while it is set.
  if (!current) current = SelfAs<Mate02>();
  num = {0, 1, 2, 3, 4, 5};
  listaPosizioni = {0, 1, 2, 3, 4};
  numeri = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  risultati.assign(kProdotti30.begin(), kProdotti30.end());
}

void Mate02::Start() {
  // Has to come first: the two Determina calls build their keys through Servito, and Gioca asks
  // Difficile, which read this value.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  DeterminaFinito();
  DeterminaErrori();
  Gioca();
}

void Mate02::DeterminaFinito() { livelloFinito = Prefs().GetInt(Servito().FinishedKey()); }
void Mate02::DeterminaErrori() { errori = Prefs().GetInt(Servito().ErrorKey()); }

void Mate02::Gioca() { StartRoutine(Difficile() ? "Partenza2" : "Partenza"); }

// The count is tested before the two switches, so a reveal made by a switch is noticed one frame
// later. With test1 and test2 both set, this frame takes dueGiuste from 0 to 2 and the next one
// ends the round. Count and flags are cleared before they are acted on, so one event runs once.
void Mate02::Update() {
  if (dueGiuste == 2) {
    dueGiuste = 0;
    ProssimaOperazione();
  }
  if (test1) {
    test1 = false;
    ScopriNumeroPrecedente();
  }
  if (test2) {
    test2 = false;
    ScopriNumeroSuccessivo();
  }
}

// --- neighbours round --------------------------------------------------------------------

void Mate02::Partenza() {
  dueGiuste = 0;
  DeterminaNumero();
  DeterminaRisultati();
  DeterminaPosizioneRisultati();
  MostraNumeri();
}

// Fixes the two right answers and leaves the candidates for wrong ones in listaNumeri. With n = 4
// the neighbours are 3 and 5, and the list becomes 0, 1, 2, 6, 7, 8, 9: seven values for the three
// draws that follow.
void Mate02::DeterminaNumero() {
  // 0 and 9 stay at the two ends of the bag, so only 1..8 are ever asked.
  n = LastExcludedDraw(Rand(), numeri, 1, true);
  nS = n + 1;
  nP = n - 1;
  listaNumeri.clear();
  for (int v = 0; v <= 9; ++v)
    if (v < nP || v > nS) listaNumeri.push_back(v);
  MostraFigura(numero, elencoNumeri, n);
  MettiFigura(numeroPrecedente, puntoInterrogativo);
  MettiFigura(numeroSuccessivo, puntoInterrogativo);
}

// BagDraw takes the value out of the list, so the three wrong numbers differ from each other as
// well as from n and its neighbours.
void Mate02::DeterminaRisultati() {
  r3 = BagDraw(Rand(), listaNumeri);
  r4 = BagDraw(Rand(), listaNumeri);
  r5 = BagDraw(Rand(), listaNumeri);
  listaNumeri.clear();
}

// Deals the codes 0 to 4 to the tiles: 0 stands for nP, 1 for nS, 2 to 4 for r3 to r5. With n = 4,
// wrong numbers 8, 0, 6 and codes 2, 0, 4, 1, 3, the tiles read 8, 3, 6, 5, 0 and their tags are
// 0, 1, 0, 2, 0.
void Mate02::DeterminaPosizioneRisultati() {
  const auto& codici = AnswerPositions(Rand(), listaPosizioni);
  p1 = codici[0];
  p2 = codici[1];
  p3 = codici[2];
  p4 = codici[3];
  p5 = codici[4];
  const int codiciTessere[5] = {p1, p2, p3, p4, p5};
  auto tessere = Tessere();
  for (int k = 1; k <= 5; ++k) {
    const int code = codiciTessere[k - 1];
    const int valore = code == 0 ? nP : code == 1 ? nS : code == 2 ? r3 : code == 3 ? r4 : r5;
    MostraFigura(tessere[static_cast<std::size_t>(k - 1)], elencoNumeri, valore);
    TagTessera(k) = code == 0 ? 1 : code == 1 ? 2 : 0;
  }
}

void Mate02::MostraNumeri() {
  Mostra(numero);
  Mostra(numeroPrecedente);
  Mostra(numeroSuccessivo);
  PlayEffect(blop);
  StartRoutine("MostraRisultato1");
}

// Reveals tile K and starts the step for K + 1; tile 5 ends the chain. The tag reaches the tile
// here, at its reveal, and a tile that is not alive is passed over.
template <int K>
void Mate02::MostraRisultato() {
  auto tessere = Tessere();
  Mostra(tessere[K - 1]);
  if (auto* t = TesseraMate00::Membro(K)) t->posizioneCorretta = TagTessera(K);
  PlayEffect(blop);
  if constexpr (K == 1) StartRoutine("MostraRisultato2");
  else if constexpr (K == 2) StartRoutine("MostraRisultato3");
  else if constexpr (K == 3) StartRoutine("MostraRisultato4");
  else if constexpr (K == 4) StartRoutine("MostraRisultato5");
}

// --- product round -----------------------------------------------------------------------

void Mate02::Partenza2() {
  SceltaCornice();
  // The right product must be drawn before the wrong one, which is picked from what is left in the
  // bag, and both must be split into factors before AssegnaValori can place them.
  DeterminaRisultato();
  DeterminaRisultatoErrato();
  DeterminaOperazioniGiusta();
  DeterminaOperazioniSbagliata();
  AssegnaValori();
  MostraNumero();
}

// One index selects both the frame picture and the colour of the digits and sign inside it. An
// index outside elencoColori leaves the colours as they were, and parts without an object or
// sprite are skipped.
void Mate02::Stile(const eng::Ref<eng::Object>& cornice, std::initializer_list<const eng::Ref<eng::Object>*> parti,
                   int stile) {
  MostraFigura(cornice, elencoCornici, stile);
  if (stile < 0 || static_cast<std::size_t>(stile) >= elencoColori.size()) return;
  for (const auto* parte : parti)
    if (auto* o = parte->get())
      if (auto* s = o->GetSprite()) s->color = elencoColori[static_cast<std::size_t>(stile)];
}

// num holds 0 to 5 once each, so after a shuffle its first two entries are different styles and
// the two frames can be told apart.
void Mate02::SceltaCornice() {
  Shuffle(Rand(), num);
  Stile(cornice1, {&moltiplicando1, &moltiplicatore2, &segno1}, num[0]);
  Stile(cornice2, {&moltiplicando3, &moltiplicatore4, &segno2}, num[1]);
}

// Taking n out of the bag keeps DeterminaRisultatoErrato from picking the same entry in this
// round.
void Mate02::DeterminaRisultato() {
  n = BagDraw(Rand(), risultati);
  MostraFigura(numero, elencoNumeri, n);
}

// Reads an entry without removing it, so the wrong product of this round can still be asked later.
// With an empty bag nS keeps its former value. The min holds the index to the last entry: with
// three entries, a draw of 3 would become 2.
void Mate02::DeterminaRisultatoErrato() {
  if (risultati.empty()) return;
  const int i = Rand().Range(0, static_cast<int>(risultati.size()));
  nS = risultati[static_cast<std::size_t>(std::min(i, static_cast<int>(risultati.size()) - 1))];
}

// If the table has no pair for n, the factors become 1 and n, which still multiply to the product
// shown.
void Mate02::DeterminaOperazioniGiusta() {
  const Fattori f = TabellaFattori30().Pair(Rand(), n).value_or(Fattori{1, n});
  p1 = f.first;
  p2 = f.second;
}

void Mate02::DeterminaOperazioniSbagliata() {
  const Fattori f = TabellaFattori30().Pair(Rand(), nS).value_or(Fattori{1, nS});
  p3 = f.first;
  p4 = f.second;
}

// Decides which frame gets the right multiplication and records it for the buttons. With 12 as 3
// and 4 against 10 as 2 and 5, a swap puts 2 and 5 in frame 1 and 3 and 4 in frame 2, and
// moltiplicazione becomes 2.
void Mate02::AssegnaValori() {
  const bool scambia = GateAbove(Rand(), 0, 10, 4);
  const int a = scambia ? p3 : p1, b = scambia ? p4 : p2;
  const int c = scambia ? p1 : p3, d = scambia ? p2 : p4;
  MostraFigura(moltiplicando1, elencoNumeri, a);
  MostraFigura(moltiplicatore2, elencoNumeri, b);
  MostraFigura(moltiplicando3, elencoNumeri, c);
  MostraFigura(moltiplicatore4, elencoNumeri, d);
  moltiplicazione = scambia ? 2 : 1;
}

void Mate02::MostraNumero() {
  Mostra(numero);
  PlayEffect(blop);
  StartRoutine("MostraCornice1");
}

void Mate02::MostraCornice1() {
  // Set again in each round because a wrong press leaves the frame at 1.0.
  Scala(cornice1, 1.2f);
  Mostra(cornice1);
  PlayEffect(blop);
  StartRoutine("MostraCornice2");
}

void Mate02::MostraCornice2() {
  Scala(cornice2, 1.2f);
  Mostra(cornice2);
  PlayEffect(blop);
  // The buttons come on after both frames are visible, so an answer can't be given before the
  // choice is complete.
  Attiva(button1);
  Attiva(button2);
}

// --- answers -----------------------------------------------------------------------------

void Mate02::ScopriNumeroPrecedente() {
  MostraFigura(numeroPrecedente, elencoNumeri, nP);
  PlayEffect(coppiaOk);
  dueGiuste += 1;
}

void Mate02::ScopriNumeroSuccessivo() {
  MostraFigura(numeroSuccessivo, elencoNumeri, nS);
  PlayEffect(coppiaOk);
  dueGiuste += 1;
}

void Mate02::Errore() {
  // The sum stops at the limit of the type instead of overflowing.
  errori = SaturatingAdd(errori, 1);
  PlayEffect(sbagliato);
}

// The pressed button goes off in both cases, so a second press can't add a second error. A right
// answer switches off button2 too; a wrong one shrinks the frame from 1.2 to 1.0 and leaves
// button2 for another try.
void Mate02::Button1() {
  Disattiva(button1);
  if (moltiplicazione == 1) {
    Disattiva(button2);
    ProssimaOperazione();
  } else {
    Scala(cornice1, 1.0f);
    Errore();
  }
}

void Mate02::Button2() {
  if (moltiplicazione == 2) {
    Disattiva(button1);
    Disattiva(button2);
    ProssimaOperazione();
  } else {
    Disattiva(button2);
    Scala(cornice2, 1.0f);
    Errore();
  }
}

void Mate02::ProssimaOperazione() {
  PlayEffect(coppiaOk);
  StartRoutine("AvviaEffettoStelle");
}

// contatore has to rise before ControlloStelle, which passes it to the star display together with
// fine; Next reads fine afterwards. The board is cleared before the effect appears over it.
void Mate02::AvviaEffettoStelle() {
  PauseArithmeticMusic();
  PlayEffect(win);
  contatore += 1;
  ControlloStelle();
  TogliNumeri();
  Mostra(effettoStelle);
  StartRoutine("Next");
}

void Mate02::Next() {
  EndStarSequence(kGameAudio, effettoStelle);
  if (fine) FineGioco();
  else Gioca();
}

void Mate02::ControlloStelle() {
  auto stelle = Stelle();
  StepStarDisplay(*this, stelle, contatore, fine, "Contatore = 0");
}

// At hard the round uses frames and buttons, so the early return leaves the tiles and the
// neighbour slots alone.
void Mate02::TogliNumeri() {
  Nascondi(numero);
  if (Difficile()) {
    Nascondi(cornice1);
    Nascondi(cornice2);
    Disattiva(button1);
    Disattiva(button2);
    return;
  }
  Nascondi(numeroPrecedente);
  Nascondi(numeroSuccessivo);
  // A tile may be under the finger when the round ends: send every tile home first so none
  // comes back at a stale spot and no sibling stays locked.
  for (int k = 1; k <= 5; ++k)
    if (auto* t = TesseraMate00::Membro(k)) t->TornaPosizioneIniziale();
  for (const auto& t : Tessere()) Nascondi(t);
}

// errori was loaded from the saved count, so the value handed over is a running total and not just
// the errors of this visit.
void Mate02::FineGioco() { EndOfGameSave(*this, kGameAudio, Servito(), livelloFinito, errori); }

void Mate02::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

// Steps are started by the names given to Routine, so renaming one means changing its StartRoutine
// call as well. MostraRisultato needs an entry for each K, which also makes the template be
// instantiated for 1 to 5.
ZB_SCRIPT(Mate02, c) {
  c.Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(cornice1))
      .Field(ZB_MEMBER(cornice2))
      .Field(ZB_MEMBER(elencoCornici), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(elencoColori), eng::Required)
      .Field(ZB_MEMBER(moltiplicando1))
      .Field(ZB_MEMBER(moltiplicatore2))
      .Field(ZB_MEMBER(moltiplicando3))
      .Field(ZB_MEMBER(moltiplicatore4))
      .Field(ZB_MEMBER(segno1))
      .Field(ZB_MEMBER(segno2))
      .Field(ZB_MEMBER(button1))
      .Field(ZB_MEMBER(button2))
      .Field(ZB_MEMBER(numero))
      .Field(ZB_MEMBER(numeroPrecedente))
      .Field(ZB_MEMBER(numeroSuccessivo))
      .Field(ZB_MEMBER(elencoNumeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(puntoInterrogativo), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(coppiaOk), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required);
  BindStarRow(c)
      .Field(ZB_MEMBER(risultato1))
      .Field(ZB_MEMBER(risultato2))
      .Field(ZB_MEMBER(risultato3))
      .Field(ZB_MEMBER(risultato4))
      .Field(ZB_MEMBER(risultato5))
      .Field(ZB_MEMBER(test1))
      .Field(ZB_MEMBER(test2))
      // Values up to the product 30 are shown by their own picture; six frame styles.
      .Length("elencoNumeri", 31)
      .Length("elencoCornici", 6)
      .Length("elencoColori", 6)
      .Handler("Button1", &Mate02::Button1)
      .Handler("Button2", &Mate02::Button2)
      .Handler("HomeButton", &Mate02::HomeButton)
      .Routine("Partenza", 1.0, &Mate02::Partenza)
      .Routine("MostraRisultato1", 0.5, &Mate02::MostraRisultato<1>)
      .Routine("MostraRisultato2", 0.5, &Mate02::MostraRisultato<2>)
      .Routine("MostraRisultato3", 0.5, &Mate02::MostraRisultato<3>)
      .Routine("MostraRisultato4", 0.5, &Mate02::MostraRisultato<4>)
      .Routine("MostraRisultato5", 0.5, &Mate02::MostraRisultato<5>)
      .Routine("Partenza2", 1.0, &Mate02::Partenza2)
      .Routine("MostraCornice1", 0.5, &Mate02::MostraCornice1)
      .Routine("MostraCornice2", 0.5, &Mate02::MostraCornice2)
      .Routine("AvviaEffettoStelle", 1.0, &Mate02::AvviaEffettoStelle)
      .Routine("Next", 2.0, &Mate02::Next);
}

}  // namespace zb
