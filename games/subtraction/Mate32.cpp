/*
 * Supplies the scheme, the layout and the hidden cells of the crossword game, while the round's
 * course comes from the shared base GiroCruciverba. Riavvia draws a scheme into `q`, puts its
 * numbers up, blanks the hidden cells and deals their values to the four tiles, then starts the
 * timed reveal. Once the base has counted all tiles as placed, it plays the stars and comes back
 * to Verifica, which sets up another grid or saves the game. The scheme number `n`, the values `q`
 * and `x` and the `fantasma` positions pass from step to step.
 */
#include "games/subtraction/Mate32.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/Quadrato.h"
#include "games/subtraction/SchemiCruciverba.h"
#include "games/subtraction/SubtractionPaths.h"

namespace zb {

eng::Ref<Mate32> Mate32::current;

namespace {


// Valid scheme numbers run from 0 to 23 and index both scheme tables and the hidden-cell table
// alike.
constexpr int kSchemi = 24;

const SubtractionServed& Servizio(int livelloGioco) { return SubtractionPaths("Mate32").For(livelloGioco); }

/// The index of cell `numero` in reading order, or -1.
int IndiceCella(int numero) {
  // The index found here also addresses `q`, `numero` and `numero0`, which follow the same order:
  // cell 13 is entry 4.
  for (std::size_t i = 0; i < kCelle.size(); ++i)
    if (kCelle[i].numero == numero) return static_cast<int>(i);
  return -1;
}

}  // namespace

ServedPath Mate32::Servito() const { return Servizio(nLivelloGioco).served; }

eng::Vec2 Mate32::PosizioneCella(int numeroCella) const {
  // The units digit gives the column and the tens digit the row: cell 13 lies in column 3 and row
  // 1, at (b, e). Cells 1, 3 and 5 have no tens digit and fall in row 0.
  const int colonna = numeroCella % 10, riga = numeroCella / 10;
  return {colonna == 1 ? a : colonna == 3 ? b : c, riga == 0 ? d : riga == 1 ? e : f};
}

void Mate32::Awake() {
  // A controller that is already alive stays the current one.
  if (!current) current = SelfAs<Mate32>();
  pos = {0, 1, 2, 3};
}

void Mate32::Start() {
  // Read before anything else, because Servito() and Servizio() choose the path by this level.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  livelloFinito = Prefs().GetInt(Servito().FinishedKey());
  CalcoloErrori();
  ControlloPresenzaOggetto();
  // Entries 0 to 2 are the top row and give the three column positions; entries 0, 3 and 6 start
  // the rows and give the three row positions. PosizioneCella needs all six before the first grid
  // is set up.
  a = kCelle[0].posizione.x;
  b = kCelle[1].posizione.x;
  c = kCelle[2].posizione.x;
  d = kCelle[0].posizione.y;
  e = kCelle[3].posizione.y;
  f = kCelle[6].posizione.y;
  Nascondi(riquadro);
  finito = false;
  contatore = 0;
  contatoreStelle = 0;
  Nascondi(effettoStelle);
  AzzeraRiquadri();
  AzzeraRisultati();
  Riavvia();
}

void Mate32::CalcoloErrori() { errori = StartingTally(*this, Servizio(nLivelloGioco)); }

void Mate32::ControlloPresenzaOggetto() { ShowStoryObjects(Servizio(nLivelloGioco), livelloFinito, {{"oggetto", oggetto}}); }

void Mate32::AzzeraRiquadri() {
  for (const auto& o : numero) MettiFigura(o, {});
  for (const auto& o : numero0) MettiFigura(o, quadrettoBianco);
}

// --- setting up a crossword --------------------------------------------------------------

void Mate32::Riavvia() {
  // The order matters: AssociaNumeri shows the `q` just drawn, TogliNumeri then blanks cells it
  // has filled, and DisponiNumeriMancanti reads the `x` values and slot positions TogliNumeri
  // leaves behind.
  ContatoreAzzerato();
  LanciaSchemaLivello();
  AssociaNumeri();
  TogliNumeri();
  DisponiNumeriMancanti();
  StartRoutine("MostraRiquadro");
}

void Mate32::LanciaSchemaLivello() {
  // A difficulty no menu writes still gets a grid, by the house rule (1 or less easy,
  // otherwise hard), so the game is never left with nothing to solve.
  if (nLivelloGioco < 0 || nLivelloGioco > 3) Log("nLivelloGioco: Out of Range");
  // Six rounds never empty a list of six or more (checked at load); should it still run
  // dry, it starts again from every scheme rather than reading nothing.
  if (numeroCruciverba.empty()) {
    numeroCruciverba.resize(kSchemi);
    std::iota(numeroCruciverba.begin(), numeroCruciverba.end(), 0);
  }
  // The draw takes the number out of the list, so a scheme listed once does not return until the
  // list is refilled.
  n = BagDraw(Rand(), numeroCruciverba);
  if (BelowHard(nLivelloGioco)) SchemaMedio();
  else SchemaDifficile();
}

void Mate32::SchemaMedio() {
  if (n < 0 || n >= kSchemi) {
    Log("Fuori campo");
    return;
  }
  q = kSchemaMedio[static_cast<std::size_t>(n)];
}

void Mate32::SchemaDifficile() {
  if (n < 0 || n >= kSchemi) {
    Log("Fuori campo");
    return;
  }
  q = kSchemaDifficile[static_cast<std::size_t>(n)];
}

void Mate32::TogliNumeri() {
  if (n < 0 || n >= kSchemi) return;
  const auto& nascoste = kCelleNascoste[static_cast<std::size_t>(n)];
  // Slot s keeps the value and place of the s-th hidden cell: if that is cell 13, x[s] becomes
  // q[4] and the slot moves to (b, e).
  for (std::size_t s = 0; s < nascoste.size(); ++s) {
    const int i = IndiceCella(nascoste[s]);
    if (i < 0) continue;
    const auto cella = static_cast<std::size_t>(i);
    MettiFigura(numero[cella], {});
    MettiFigura(numero0[cella], quadrettoTrasparente);
    x[s] = q[cella];
    if (auto* slot = fantasma[s].get()) slot->SetPosition(PosizioneCella(nascoste[s]));
  }
}

// --- reveal chain ------------------------------------------------------------------------

template <int K>
void Mate32::MostraQuadrato() {
  // The base also starts the next tile's routine by name, so "Mostra1" runs on to "Mostra4", where
  // the chain ends.
  MostraTessera<K>(kRivelaQuadrati[K - 1]);
}

// --- a solved grid -----------------------------------------------------------------------

void Mate32::Verifica() {
  // The stars were counted back in AvviaEffetti, so `finito` is settled before this step chooses.
  if (finito) EndOfGameSave(*this, kGameAudio, Servito(), livelloFinito, errori);
  else Riavvia();
}

ZB_SCRIPT(Mate32, c) {
  // Binds numbered scene names to array entries by their place in the list, not by their number:
  // "numero13" is fifth and goes to numero[4].
  auto numerati = [&](const char* prefisso, auto member, std::initializer_list<int> indici) {
    std::size_t i = 0;
    for (int v : indici) c.Element((prefisso + std::to_string(v)).c_str(), member, i++);
  };
  c.Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(numeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(riquadro))
      .Field(ZB_MEMBER(numeroCruciverba), eng::Required);
  numerati("stella", &Mate32::stella, {1, 2, 3, 4, 5, 6});
  numerati("numero", &Mate32::numero, {1, 3, 5, 11, 13, 15, 21, 23, 25});
  numerati("numero0", &Mate32::numero0, {1, 3, 5, 11, 13, 15, 21, 23, 25});
  c.Field(ZB_MEMBER(quadrettoTrasparente), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(quadrettoBianco), eng::AsPicture{}, eng::Required);
  numerati("NQuadrato", &Mate32::NQuadrato, {1, 2, 3, 4});
  numerati("quadrato", &Mate32::quadrato, {1, 2, 3, 4});
  numerati("fantasma", &Mate32::fantasma, {1, 2, 3, 4});
  numerati("fantasma0", &Mate32::fantasma0, {1, 2, 3, 4});
  c.Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(oggetto))
      // Hard grids hold numbers up to 50; a round draws one scheme number per round.
      .Length("numeri", 51)
      .Length("numeroCruciverba", 6)
      .Within("numeroCruciverba", 0, kSchemi - 1)
      .Handler("HomeButton", &Mate32::HomeButton)
      .Routine("MostraRiquadro", 0.7, &Mate32::MostraRiquadro)
      .Routine("Mostra1", 0.5, &Mate32::MostraQuadrato<1>)
      .Routine("Mostra2", 0.5, &Mate32::MostraQuadrato<2>)
      .Routine("Mostra3", 0.5, &Mate32::MostraQuadrato<3>)
      .Routine("Mostra4", 0.5, &Mate32::MostraQuadrato<4>)
      .Routine("AvviaEffetti", 0.7, &Mate32::AvviaEffetti)
      .Routine("Resetta", 2.5, &Mate32::Resetta)
      .Routine("Verifica", 0.6, &Mate32::Verifica);
}

}  // namespace zb
