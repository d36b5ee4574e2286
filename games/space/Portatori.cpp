/*
 * Gives each carrier its operation at Start, then lets it drift until a contact or the end of a
 * part removes it. Start copies the controller's target, decides true or false, picks the operator
 * for the difficulty and chooses the operands, and MostraOperazione puts them on the three picture
 * objects. The carrier and SparoManager share state in both directions: the carrier reads the
 * target and `distruttore`, and a missile hit changes the star counter and the errors. The three
 * script names run the same class with different rows of kMembriPortatore.
 */
#include "games/space/Portatori.h"

#include "common/Progress.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "games/space/Sparo.h"

namespace zb {

// Each row is a target, its ordered factor pairs and how many of them are filled in: 36 has three
// pairs, the others two. Keep the last number in step with the pairs.
const std::array<FactorRow, 8> kRigheFattori50{{
    {32, {{{8, 4}, {4, 8}}}, 2},
    {35, {{{7, 5}, {5, 7}}}, 2},
    {36, {{{6, 6}, {4, 9}, {9, 4}}}, 3},
    {40, {{{8, 5}, {5, 8}}}, 2},
    {42, {{{6, 7}, {7, 6}}}, 2},
    {45, {{{9, 5}, {5, 9}}}, 2},
    {48, {{{6, 8}, {8, 6}}}, 2},
    {50, {{{5, 10}, {10, 5}}}, 2},
}};

const FactorTable& TabellaFattori50() {
  // Built at the first call and then shared, so carriers pay for the extension once.
  static const FactorTable table = TabellaFattori30().Extended(kRigheFattori50, std::span(&kFisso49, 1));
  return table;
}

void Portatore::Start() {
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  auto* gioco = SparoManager::current.get();
  // A copy: a target drawn later does not reach this carrier. Without a controller it works with
  // 0.
  numero = gioco ? gioco->numeroRisultato : 0;
  // The largest number the operations may use, needed before DeterminaVeroFalso because
  // subtraction and the shifted results depend on it.
  nMax = nLivelloGioco <= 1 ? 10 : nLivelloGioco == 2 ? 20 : 50;
  DeterminaVeroFalso();
  if (membro_.mongolfiera) ScegliMongolfiera();
  if (auto* body = GetObject().GetBody()) body->SetVelocity(membro_.velocita);
}

void Portatore::Update() {
  auto* gioco = SparoManager::current.get();
  // The flag stays up from the end of a part until the next one begins, so a carrier spawned in
  // between is removed as well.
  if (gioco && gioco->distruttore) Destroy(GetObject());
}

// ---- the operation ------------------------------------------------------------------------

void Portatore::DeterminaVeroFalso() {
  // Of the draws 0 to 9, 6 to 9 make a false carrier and 0 to 5 a true one.
  if (Rand().Range(0, 10) > 5) {
    DeterminaOperazioneFalsa();
    esatto = false;
  } else {
    DeterminaOperazioneVera();
    esatto = true;
  }
}

int Portatore::ScegliOperazione() {
  if (nLivelloGioco == 3) {
    const int r = Rand().Range(0, 12);
    // Draws 0 to 3 add, 4 to 7 subtract and 8 to 11 multiply, a third each.
    return r <= 3 ? 0 : r <= 7 ? 1 : 2;
  }
  // Without products, 0 to 4 add and 5 to 9 subtract, half each.
  return Rand().Range(0, 10) > 4 ? 1 : 0;
}

void Portatore::DeterminaOperazioneVera() {
  switch (ScegliOperazione()) {
    case 0: AddizioneVera(numero); break;
    case 1: SottrazioneVera(numero); break;
    default: MoltiplicazioneVera(numero); break;
  }
}

void Portatore::DeterminaOperazioneFalsa() {
  switch (ScegliOperazione()) {
    case 0: AddizioneFalsa(numero); break;
    case 1: SottrazioneFalsa(numero); break;
    default: MoltiplicazioneFalsa(numero); break;
  }
}

void Portatore::AddizioneVera(int t) {
  primoValore.clear();
  secondoValore.clear();
  // Lists every ordered pair with sum t: for t = 3 these are 0+3, 1+2, 2+1 and 3+0, hence the t +
  // 1 choices below.
  for (int i = 0; i <= t; ++i) {
    primoValore.push_back(i);
    secondoValore.push_back(t - i);
  }
  const int i = Rand().Range(0, t + 1);
  const auto k = static_cast<std::size_t>(std::clamp(i, 0, t));
  primoNumero = primoValore[k];
  secondoNumero = secondoValore[k];
  primoValore.clear();
  secondoValore.clear();
  segno = 0;
  MostraOperazione();
}

void Portatore::SottrazioneVera(int t) {
  primoValore.clear();
  secondoValore.clear();
  // Runs down from nMax so that t - 0 comes last, where the draw can leave it out. With nMax = 10
  // and t = 7 the pairs are 10-3, 9-2, 8-1 and 7-0.
  for (int m = nMax; m >= t; --m) {
    primoValore.push_back(m);
    secondoValore.push_back(m - t);
  }
  // t - 0 comes only when it is the one pair left (t = nMax).
  const int i = LastExcludedIndex(Rand(), primoValore, 0);
  const auto k = static_cast<std::size_t>(std::max(i, 0));
  primoNumero = primoValore.empty() ? t : primoValore[k];
  secondoNumero = secondoValore.empty() ? 0 : secondoValore[k];
  primoValore.clear();
  secondoValore.clear();
  segno = 1;
  MostraOperazione();
}

void Portatore::MoltiplicazioneVera(int t) {
  if (const auto coppia = TabellaFattori50().Pair(Rand(), t)) {
    primoNumero = coppia->first;
    secondoNumero = coppia->second;
    segno = 2;
    MostraOperazione();
    return;
  }
  // Only hard asks for products, and every hard target has a row; kept for any other.
  if (Rand().Range(0, 10) < 5) AddizioneVera(t);
  else SottrazioneVera(t);
}

int Portatore::SpostaRisultato(int t) {
  const int o = Rand().Range(1, 3);
  // Moves the result by 1 or 2, downwards near the top so that it stays within nMax: with nMax =
  // 10, t = 8 gives 7 or 6, while t = 7 gives 8 or 9. It overwrites `numero`, which from then on
  // holds the wrong result and not the target.
  numero = t > nMax - 3 ? t - o : t + o;
  return numero;
}

void Portatore::AddizioneFalsa(int t) { AddizioneVera(SpostaRisultato(t)); }
void Portatore::SottrazioneFalsa(int t) { SottrazioneVera(SpostaRisultato(t)); }

void Portatore::MoltiplicazioneFalsa(int t) {
  // Drawn again until the product misses the target: a false carrier never shows it.
  int a = 0, b = 0;
  do {
    // Factors run from 1 to 7. The loop ends quickly because few pairs share a product: for 12
    // only 4 of the 49 ordered pairs (2x6, 3x4, 4x3, 6x2) are rejected.
    a = Rand().Range(1, 8);
    b = Rand().Range(1, 8);
  } while (a * b == t);
  primoNumero = a;
  secondoNumero = b;
  segno = 2;
  MostraOperazione();
}

void Portatore::MostraOperazione() {
  // The values are used as indexes: `numeri` needs pictures for 0 to 50, and `segni` holds plus,
  // minus and times in the order of `segno`.
  MostraFigura(PrimoNumero, numeri, primoNumero);
  MostraFigura(SecondoNumero, numeri, secondoNumero);
  MostraFigura(Segno, segni, segno);
}

void Portatore::ScegliMongolfiera() {
  MostraFigura(mongolfiera, listaMongolfiere, Rand().Range(0, static_cast<int>(listaMongolfiere.size())));
}

// ---- contacts -------------------------------------------------------------------------------

void Portatore::OnCollisionEnter(eng::Object& other) {
  if (colpito) return;
  if (other.Tag() == "Missile") {
    colpito = true;
    auto& self = GetObject();
    if (explosion) Instantiate(explosion, self.Position(), self.Rotation());
    PlayEffect(esplosione);
    Destroy(self);
    // The counter may leave the range of the star row here; SparoManager::Update brings a negative
    // value back to 0 and treats 8 or more as a full row.
    if (auto* gioco = SparoManager::current.get()) {
      if (esatto) {
        ++gioco->contatoreStelle;
      } else {
        --gioco->contatoreStelle;
        gioco->errori = SaturatingAdd(gioco->errori, 1);
      }
    }
  } else if (other.Tag() == "Distruggi") {
    // Set here too, so a missile touching the carrier in the same step no longer scores.
    colpito = true;
    Destroy(GetObject());
  }
}

void Portatore::OnTriggerEnter(eng::Object& other) {
  if (other.Tag() != "Player") return;
  Log("DisattivaCollider");
  Collider(false);
  // The name must match the routine bound in DescriviPortatore, which also sets the 11 s.
  StartRoutine("RiattivaCollider");
}

void Portatore::Collider(bool on) {
  if (auto* o = collider.get())
    if (auto* c = o->GetCollider()) c->enabled = on;
}

void Portatore::RiattivaCollider() { Collider(true); }

namespace {

template <int M>
void DescriviPortatore(eng::ClassDef<Portatore>& c) {
  // M is fixed at compile time, so each row gets its own plain function to register.
  const MembroPortatore& m = kMembriPortatore[M];
  c.Field("explosion", &Portatore::explosion)
      .Field("esplosione", &Portatore::esplosione, eng::AsClip{})
      .Field("PrimoNumero", &Portatore::PrimoNumero)
      .Field("SecondoNumero", &Portatore::SecondoNumero)
      .Field("Segno", &Portatore::Segno)
      .Field("numeri", &Portatore::numeri, eng::AsPicture{}, eng::Required)
      .Length("numeri", 51)
      .Field("segni", &Portatore::segni, eng::AsPicture{}, eng::Required)
      .Length("segni", 3)
      .Field(m.campoCollider, &Portatore::collider)
      .Routine("RiattivaCollider", 11.0, &Portatore::RiattivaCollider);
  if (m.mongolfiera) {
    c.Field("mongolfiera", &Portatore::mongolfiera)
        .Field("listaMongolfiere", &Portatore::listaMongolfiere, eng::AsPicture{}, eng::Required)
        .Length("listaMongolfiere", 1);
  }
}

template <int M>
bool RegistraPortatore() {
  return eng::RegisterScript<Portatore>(
      kMembriPortatore[M].classe, [] { return std::make_unique<Portatore>(kMembriPortatore[M]); },
      &DescriviPortatore<M>);
}

[[maybe_unused]] const bool registrati = RegistraPortatore<0>() && RegistraPortatore<1>() && RegistraPortatore<2>();

}  // namespace

}  // namespace zb
