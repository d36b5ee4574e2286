/*
 * Deals the rounds of the small crossword, in which three cells are blanked for the child to fill.
 * Each pass through Gioca picks a layout and a number scheme, moves the boxes, empties three of
 * them and starts the reveal; Verifica then either saves the visit or calls Gioca again. The steps
 * share nCruciverba, which selects the column in the position tables, and q, whose nine values
 * follow the order of the number boxes. A step that reads either has to run after
 * DeterminaCruciverba.
 */
#include "games/subtraction/Mate320.h"

#include <algorithm>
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

eng::Ref<Mate320> Mate320::current;

namespace {


// The scene serves one path only; it reads no difficulty.
const SubtractionServed& Servizio() { return SubtractionPaths("Mate320").belowHard; }

/// The index of number box `riquadro` among the nine, or -1.
int IndiceNumero(int riquadro) {
  // The position found here indexes both numero and q, so all three must keep one order.
  auto it = std::find(kRiquadriNumero.begin(), kRiquadriNumero.end(), riquadro);
  return it == kRiquadriNumero.end() ? -1 : static_cast<int>(it - kRiquadriNumero.begin());
}

}  // namespace

ServedPath Mate320::Servito() const { return Servizio().served; }

void Mate320::Awake() {
  if (!current) current = SelfAs<Mate320>();
  pos = {0, 1, 2};
  // The count comes from the first layout's table and also bounds the draw for the second, so the
  // two tables need equal length for each row to be drawable.
  numeroSchemi = static_cast<int>(kRiempiSchema1.size());
}

void Mate320::Start() {
  livelloFinito = Prefs().GetInt(Servito().FinishedKey());
  errori = StartingTally(*this, Servizio());
  Nascondi(effettoStelle);
  contatoreStelle = 0;
  contatore = 0;
  finito = false;
  ControlloPresenzaOggetto();
  Nascondi(riquadro);
  AzzeraRisultati();
  Gioca();
}

void Mate320::ControlloPresenzaOggetto() { ShowStoryObjects(Servizio(), livelloFinito, {{"oggetto", oggetto}}); }

// --- setting up a crossword --------------------------------------------------------------

void Mate320::Gioca() {
  ContatoreAzzerato();
  DeterminaCruciverba();
  // The boxes must be in place before TogliNumeri runs, because it copies their positions to the
  // drop slots.
  SettaggioRiquadri();
  AssociaNumeri();
  TogliNumeri();
  DisponiNumeriMancanti();
  StartRoutine("MostraRiquadro");
}

void Mate320::DeterminaCruciverba() {
  const int layout = Rand().Range(0, 2);
  const int schema = Rand().Range(0, numeroSchemi);
  switch (layout) {
    case 0:
      nCruciverba = 1;
      RiempiSchema1(schema);
      break;
    case 1:
      nCruciverba = 2;
      RiempiSchema2(schema);
      break;
    default:
      Log("nCruciverba: Out of Range");
  }
}

void Mate320::RiempiSchema1(int schema) {
  // A bad index is logged and q keeps its former values, so the round would go on with the
  // previous numbers.
  if (schema < 0 || schema >= static_cast<int>(kRiempiSchema1.size())) {
    Log("nSchema: Out of Range");
    return;
  }
  q = kRiempiSchema1[static_cast<std::size_t>(schema)];
}

void Mate320::RiempiSchema2(int schema) {
  if (schema < 0 || schema >= static_cast<int>(kRiempiSchema2.size())) {
    Log("nSchema: Out of Range");
    return;
  }
  q = kRiempiSchema2[static_cast<std::size_t>(schema)];
}

void Mate320::SettaggioRiquadri() {
  // Layouts count from 1 and table columns from 0, so layout 2 reads column 1. A layout of 0 would
  // wrap to a huge index in the unsigned cast.
  const auto layout = static_cast<std::size_t>(nCruciverba - 1);
  for (std::size_t k = 0; k < riquadri.size(); ++k)
    if (auto* o = riquadri[k].get()) o->SetPosition(kPosizioniRiquadri[k][layout]);
}

void Mate320::TogliNumeri() {
  const auto& vuoti = kSchemiTogli[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(kSchemiTogli.size())))];
  for (std::size_t s = 0; s < vuoti.size(); ++s) {
    // The row holds box numbers counted from 1. For box 10 the index is 5, its background is
    // riquadri[9] and its value is q[5].
    const int i = IndiceNumero(vuoti[s]);
    if (i < 0) continue;
    const auto& box = riquadri[static_cast<std::size_t>(vuoti[s] - 1)];
    MettiFigura(numero[static_cast<std::size_t>(i)], {});
    MettiFigura(box, quadrettoTrasparente);
    // The hidden value is kept in x at the same s as its drop slot, since the cleared picture no
    // longer tells it.
    x[s] = q[static_cast<std::size_t>(i)];
    auto* slot = fantasma[s].get();
    if (slot && box) slot->SetPosition(box.get()->Position());
  }
}

void Mate320::AzzeraRiquadri() {
  for (const auto& o : numero) MettiFigura(o, {});
  for (int k : kRiquadriNumero) MettiFigura(riquadri[static_cast<std::size_t>(k - 1)], quadrettoBianco);
}

// --- reveal chain ------------------------------------------------------------------------

template <int K>
void Mate320::MostraQuadrato() {
  // Homes depend on the layout, so they are looked up again on each reveal; tile 2 in layout 2
  // reads entry [1][1].
  const eng::Vec2 casa = kCaseRiquadriX[K - 1][static_cast<std::size_t>(nCruciverba - 1)];
  if (auto* t = Tessera::Membro(K)) t->initialPosition = casa;
  MostraTessera<K>(casa);
}

// --- a solved grid -----------------------------------------------------------------------

void Mate320::Verifica() {
  if (finito) EndOfGameSave(*this, kGameAudio, Servito(), livelloFinito, errori);
  else Gioca();
}

ZB_SCRIPT(Mate320, c) {
  // Binds each numbered scene name to the next array element: "numero" with 10, the sixth number
  // listed, becomes numero10 at index 5.
  auto numerati = [&](const char* prefisso, auto member, std::initializer_list<int> indici) {
    std::size_t i = 0;
    for (int v : indici) c.Element((prefisso + std::to_string(v)).c_str(), member, i++);
  };
  c.Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required).Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required);
  numerati("stella", &Mate320::stella, {1, 2, 3, 4, 5, 6});
  c.Field(ZB_MEMBER(riquadro));
  numerati("riquadro", &Mate320::riquadri, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  numerati("numero", &Mate320::numero, {1, 3, 5, 7, 9, 10, 13, 14, 17});
  c.Field(ZB_MEMBER(effettoStelle));
  numerati("fantasma", &Mate320::fantasma, {1, 2, 3});
  numerati("fantasma0", &Mate320::fantasma0, {1, 2, 3});
  numerati("NQuadrato", &Mate320::NQuadrato, {1, 2, 3});
  numerati("quadrato", &Mate320::quadrato, {1, 2, 3});
  c.Field(ZB_MEMBER(oggetto))
      .Field(ZB_MEMBER(quadrettoTrasparente), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(quadrettoBianco), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(numeri), eng::AsPicture{}, eng::Required)
      .Length("numeri", 11)
      .Handler("HomeButton", &Mate320::HomeButton)
      .Routine("MostraRiquadro", 0.7, &Mate320::MostraRiquadro)
      .Routine("Mostra1", 0.5, &Mate320::MostraQuadrato<1>)
      .Routine("Mostra2", 0.5, &Mate320::MostraQuadrato<2>)
      .Routine("Mostra3", 0.5, &Mate320::MostraQuadrato<3>)
      .Routine("AvviaEffetti", 0.7, &Mate320::AvviaEffetti)
      .Routine("Resetta", 2.5, &Mate320::Resetta)
      .Routine("Verifica", 0.6, &Mate320::Verifica);
}

}  // namespace zb
