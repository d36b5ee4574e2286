/*
 * Runs a recall game: some cards get one picture, all are shown for a while and covered, and the
 * player must tap those that had it. Start and Gioca draw a picture and a layout, a chain of
 * routines shows the cards, and the buttons come on only at its end. Right taps raise variabile,
 * which Update compares with the goal; a wrong tap ends the round at once. Both endings meet in
 * Ricomincia and Gioca, where contatore decides between a new round and a puzzle stage.
 */
#include "memory/Richiamo.h"

#include <string>

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "memory/MemoryAudio.h"

namespace zb {

namespace {
std::vector<int> DaZeroA(int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(i);
  return out;
}
}  // namespace

RichiamoManager::RichiamoManager(const MembroRichiamo& membro) : membro_(membro) {}

void RichiamoManager::Awake() {
  // Only the bag this member uses is filled; DeterminaSchema chooses by the same flag.
  if (membro_.schemi) numeri = DaZeroA(static_cast<int>(kSchemi.size()));
  else n = DaZeroA(N());
  nImmagie = DaZeroA(kImmagini);
}

void RichiamoManager::Start() {
  if (nImmagie.empty()) nImmagie = DaZeroA(kImmagini);
  finito = false;
  DisattivaElementiPuzzle();
  DisabilitaButtons();
  DisabilitaCarte();
  variabile = 0;
  contatore = 0;
  Nascondi(effettoStelle);
  PescaImmagine();
  Nascondi(livelloCompletato);
  // Sets figura, which SistemaCarte reads together with the sprite drawn above, so both must come
  // first.
  DeterminaSchema();
  SistemaCarte();
}

// The goal has to equal the number of true entries in figura: a larger one could not be reached,
// and a smaller one would end the round early.
void RichiamoManager::Update() {
  // A round is won here, not in the tap, and the count is cleared at once so it fires once.
  if (variabile != membro_.figure) return;
  variabile = 0;
  ++contatore;
  Mostra(effettoStelle);
  PausaMusicaMemory();
  PlayEffect(vittoria);
  AbbassaLayer();
  DisabilitaButtons();
  StartRoutine("Ricomincia");
}

// ---- round set-up and the showing sequence ------------------------------------------------

void RichiamoManager::PescaImmagine() {
  if (nImmagie.empty()) nImmagie = DaZeroA(kImmagini);
  rand = LastExcludedIndex(Rand(), nImmagie, 0);
  // rand is a position in the bag, not a picture number, so the number is read before the erase
  // shifts the rest.
  const int valore = nImmagie[static_cast<std::size_t>(rand)];
  nImmagie.erase(nImmagie.begin() + rand);
  // allImages is checked at load to hold all 54 pictures.
  sprite = valore < static_cast<int>(allImages.size()) ? allImages[static_cast<std::size_t>(valore)] : "";
}

void RichiamoManager::DeterminaSchema() {
  if (membro_.schemi) {
    // More than five lost rounds before the last win would empty the bag: start it again.
    if (numeri.empty()) numeri = DaZeroA(static_cast<int>(kSchemi.size()));
    nSchema = LastExcludedIndex(Rand(), numeri, 0);
    const int v = numeri[static_cast<std::size_t>(nSchema)];
    numeri.erase(numeri.begin() + nSchema);
    schemaX = kSchemi[static_cast<std::size_t>(v)];
    for (int k = 0; k < N(); ++k) figura[static_cast<std::size_t>(k)] = schemaX[static_cast<std::size_t>(k)];
  } else {
    Shuffle(Rand(), n);
    // n holds 0 to N() - 1 in random order, so with at least four cards exactly four get the
    // picture: a start of 5, 0, 3 gives no, yes, yes.
    for (int k = 0; k < N(); ++k) figura[static_cast<std::size_t>(k)] = n[static_cast<std::size_t>(k)] <= 3;
  }
}

void RichiamoManager::SistemaCarte() {
  for (int k = 0; k < N(); ++k) {
    const auto kk = static_cast<std::size_t>(k);
    MettiFigura(immagine[kk], figura[kk] ? sprite : eng::Picture{});
  }
  StartRoutine("MostraCarta1");
}

void RichiamoManager::MostraCarta(int k) {
  PlayEffect(clic);
  Mostra(immagine[static_cast<std::size_t>(k - 1)]);
  Mostra(sfondo[static_cast<std::size_t>(k - 1)]);
  // The first card waits 1.0 and each later one 0.3; after the last card the covers come off
  // together.
  StartRoutine(k < N() ? "MostraCarta" + std::to_string(k + 1) : std::string("ScopriCarte"));
}

void RichiamoManager::ScopriCarte() {
  for (int k = 0; k < N(); ++k) Nascondi(sfondo[static_cast<std::size_t>(k)]);
  StartRoutine("CopriCarte");
}

void RichiamoManager::CopriCarte() {
  // This routine's wait is tempoEsposizione, so that field sets how long the pictures can be
  // studied.
  for (int k = 0; k < N(); ++k) Mostra(sfondo[static_cast<std::size_t>(k)]);
  StartRoutine("RiscopriCarte");
}

void RichiamoManager::RiscopriCarte() {
  for (int k = 0; k < N(); ++k) Nascondi(sfondo[static_cast<std::size_t>(k)]);
  // From here the covers stay off and the carta sprites stand at order 5; a right tap lowers its
  // card to 2.
  AlzaLayer();
  AbilitaButtons();
}

// ---- taps and round ends ------------------------------------------------------------------

void RichiamoManager::PremiCarta(int k) {
  const auto kk = static_cast<std::size_t>(k - 1);
  if (!figura[kk]) {
    Sbagliato();
    return;
  }
  Strati(kk, 2);
  PlayEffect(coppiaOk);
  ++variabile;
  // Hiding the button lets each card count once, so repeated taps on one card cannot reach the
  // goal.
  Nascondi(button[kk]);
}

void RichiamoManager::Sbagliato() {
  PlayEffect(perso);
  // Drops the partial count so the next round starts from 0. contatore is untouched: a lost round
  // costs no progress.
  variabile = 0;
  AbbassaLayer();
  DisabilitaButtons();
  StartRoutine("Ricomincia");
}

void RichiamoManager::Ricomincia() {
  RiprendiMusicaMemory();
  for (int k = 0; k < N(); ++k) {
    const auto kk = static_cast<std::size_t>(k);
    Mostra(sfondo[kk]);
    MettiFigura(immagine[kk], eng::Picture{});
  }
  Gioca();
}

void RichiamoManager::Gioca() {
  Nascondi(effettoStelle);
  PescaImmagine();
  DisabilitaCarte();
  // Stages open at 3, 7, 11, 15 and 19; at 7, for example, (7 + 1) / 4 = 2. The limit keeps the
  // stage within the five pieces, as 23 would give 6.
  if (contatore % 4 == 3 && contatore <= 19) {
    TappaPremio((contatore + 1) / 4);
  } else {
    DeterminaSchema();
    SistemaCarte();
  }
}

void RichiamoManager::TappaPremio(int tappa) {
  SuonaSigla(livelloBonus);
  PausaMusicaMemory();
  for (const auto& s : sfondiPuzzle) Mostra(s);
  for (int p = 0; p < 5; ++p) Mostra(pezzi[static_cast<std::size_t>(p)], p < tappa);
  Nascondi(home);
  if (tappa == 5) finito = true;
  ritornoPremuto = false;
}

void RichiamoManager::Ritorna() {
  // Only the first press of a stage counts: a second one would raise the counter twice.
  if (ritornoPremuto) return;
  ritornoPremuto = true;
  StartRoutine("RitornaDopo");
}

void RichiamoManager::RitornaDopo() {
  // Moves the count off the stage value, for example from 3 to 4; otherwise the Gioca below would
  // open the same stage again. Three more wins then reach the next stage, at 7.
  ++contatore;
  DisattivaElementiPuzzle();
  Mostra(home);
  FermaSigla(livelloBonus);
  // After stage 5 no further round is started and the music is not resumed; the home button shown
  // above leads back to the menu.
  if (finito) {
    SuonaSigla(livelloCompleto);
    Mostra(livelloCompletato);
    return;
  }
  RiprendiMusicaMemory();
  Gioca();
}

void RichiamoManager::HomeButton() { LoadScene("MenuMemory"); }

// ---- helpers ------------------------------------------------------------------------------

void RichiamoManager::Strati(std::size_t k, int ordine) {
  if (auto* o = carta[k].get())
    if (auto* s = o->GetSprite()) s->sortingOrder = ordine;
}

void RichiamoManager::AbbassaLayer() {
  // 2 is also the order PremiCarta gives a right card, so the end of a round leaves all cards
  // alike.
  for (int k = 0; k < N(); ++k) Strati(static_cast<std::size_t>(k), 2);
}

void RichiamoManager::AlzaLayer() {
  for (int k = 0; k < N(); ++k) Strati(static_cast<std::size_t>(k), 5);
}

void RichiamoManager::AbilitaButtons() {
  for (int k = 0; k < N(); ++k) Mostra(button[static_cast<std::size_t>(k)]);
}

void RichiamoManager::DisabilitaButtons() {
  for (int k = 0; k < N(); ++k) Nascondi(button[static_cast<std::size_t>(k)]);
}

void RichiamoManager::DisabilitaCarte() {
  for (int k = 0; k < N(); ++k) Nascondi(immagine[static_cast<std::size_t>(k)]);
}

void RichiamoManager::DisattivaElementiPuzzle() {
  for (const auto& s : sfondiPuzzle) Nascondi(s);
  for (const auto& p : pezzi) Nascondi(p);
  Nascondi(ritorna);
}

// ---- registration -------------------------------------------------------------------------

namespace {

std::string Nome(const char* stem, int k) { return stem + std::to_string(k); }

template <int M>
void DescriviRichiamo(eng::ClassDef<RichiamoManager>& c) {
  const MembroRichiamo& m = kMembriRichiamo[M];
  c.Field("clic", &RichiamoManager::clic, eng::AsClip{})
      .Field("coppiaOk", &RichiamoManager::coppiaOk, eng::AsClip{})
      .Field("perso", &RichiamoManager::perso, eng::AsClip{})
      .Field("vittoria", &RichiamoManager::vittoria, eng::AsClip{})
      .Field("livelloBonus", &RichiamoManager::livelloBonus, eng::AsClip{})
      .Field("livelloCompleto", &RichiamoManager::livelloCompleto, eng::AsClip{})
      .Field("allImages", &RichiamoManager::allImages, eng::AsPicture{}, eng::Required)
      .Length("allImages", RichiamoManager::kImmagini)
      .Field("tempoEsposizione", &RichiamoManager::tempoEsposizione)
      .Positive("tempoEsposizione")
      .Field("effettoStelle", &RichiamoManager::effettoStelle)
      .Field("livelloCompletato", &RichiamoManager::livelloCompletato);
  // k is captured by value, since the callbacks run after the loop. Names have no leading zero
  // here: immagine1, not immagine01.
  for (int k = 1; k <= m.carte; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    c.Element(Nome("immagine", k).c_str(), &RichiamoManager::immagine, i)
        .Element(Nome("sfondo", k).c_str(), &RichiamoManager::sfondo, i)
        .Element(Nome("carta", k).c_str(), &RichiamoManager::carta, i)
        .Element(Nome("button", k).c_str(), &RichiamoManager::button, i)
        .Handler(Nome("Button", k).c_str(), [k](RichiamoManager& g) { g.PremiCarta(k); })
        .Routine(Nome("MostraCarta", k).c_str(), [k](RichiamoManager&) { return k == 1 ? 1.0 : 0.3; },
                 [k](RichiamoManager& g) { g.MostraCarta(k); });
  }
  for (std::size_t s = 0; s < m.sfondi.size(); ++s) c.Element(m.sfondi[s], &RichiamoManager::sfondiPuzzle, s);
  for (std::size_t p = 0; p < m.pezzi.size(); ++p) c.Element(m.pezzi[p], &RichiamoManager::pezzi, p);
  c.Field("ritorna", &RichiamoManager::ritorna)
      .Field("home", &RichiamoManager::home)
      .Handler("Ritorna", &RichiamoManager::Ritorna)
      .Handler("HomeButton", &RichiamoManager::HomeButton)
      .Routine("ScopriCarte", 1.0, &RichiamoManager::ScopriCarte)
      .Routine("CopriCarte", &RichiamoManager::tempoEsposizione, &RichiamoManager::CopriCarte)
      .Routine("RiscopriCarte", 1.0, &RichiamoManager::RiscopriCarte)
      .Routine("Ricomincia", 3.0, &RichiamoManager::Ricomincia)
      .Routine("RitornaDopo", 0.5, &RichiamoManager::RitornaDopo);
}

template <int M>
bool RegistraRichiamo() {
  return eng::RegisterScript<RichiamoManager>(
      kMembriRichiamo[M].classe, [] { return std::make_unique<RichiamoManager>(kMembriRichiamo[M]); },
      &DescriviRichiamo<M>);
}

// The constant exists for its initialiser, which registers the three members in turn and stops at
// the first that returns false.
[[maybe_unused]] const bool registrati = RegistraRichiamo<0>() && RegistraRichiamo<1>() && RegistraRichiamo<2>();

}  // namespace

}  // namespace zb
