/*
 * Runs a pairs game as a chain of named routines: NuovoTurno resets the board, Inizia deals, and
 * Gira shows the faces one by one until the buttons come on. The second of two taps leads to a
 * check, which puts the covers back or removes the pair. When contatore reaches zero the music
 * pauses for the win effect, and FinePartita then starts another round or opens a puzzle stage.
 * Buttons are off from the reset to the end of the deal and during each check, so no tap replaces
 * the stored cards before the check has used them.
 */
#include "memory/Coppie.h"

#include <cstdio>
#include <string>

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "memory/MemoryAudio.h"

namespace zb {

// Keeps a reference to the row, not a copy, so the row must outlive the manager; registration
// passes elements of kMembriCoppie, which last as long as the program.
CoppieManager::CoppieManager(const MembroCoppie& membro) : membro_(membro) {}

void CoppieManager::Awake() {
  nImages.clear();
  for (int i = 0; i < membro_.immagini; ++i) nImages.push_back(i);
  numeri.clear();
  valore.clear();
  for (int j = 0; j < N(); ++j) {
    numeri.push_back(j);
    // Pair numbers run twice over the slots: with 6 cards P() is 3 and valore becomes 1, 2, 3, 1,
    // 2, 3.
    valore.push_back(j % P() + 1);
  }
}

void CoppieManager::Start() { NuovoTurno(); }

// ---- round set-up and deal ------------------------------------------------------------

void CoppieManager::Rabbocca() {
  const bool vuoto = nImages.empty();
  const bool scarso = static_cast<int>(nImages.size()) < P();
  // Whole rounds can use up 54 pictures exactly, 3 or 9 at a time, but 50 taken 6 at a time leave
  // 2, which a test for an empty pool would miss.
  if (membro_.rabbocco == Rabbocco::QuandoVuoto ? !vuoto : !scarso) return;
  nImages.clear();
  for (int i = 0; i < membro_.immagini; ++i) nImages.push_back(i);
}

void CoppieManager::NuovoTurno() {
  Rabbocca();
  for (int k = 0; k < N(); ++k) tasto[static_cast<std::size_t>(k)] = true;
  finito = false;
  contatore = P();
  primaCarta = false;
  Mostra(home);
  Shuffle(Rand(), numeri);
  lista1.clear();
  array1.clear();
  disabilitaCarte();
  DisabilitaImmagini();
  DisattivaOggettiPuzzle();
  Nascondi(effettoSteffa);
  StartRoutine("IniziaDopo");
}

void CoppieManager::Inizia() {
  for (int d = 0; d < P(); ++d) {
    const int indice = LastExcludedDraw(Rand(), nImages, 0, true);
    // allImages is checked at load to hold every index the pool can give.
    lista1.push_back(indice < static_cast<int>(allImages.size()) ? allImages[static_cast<std::size_t>(indice)] : "");
  }
  array1 = lista1;
  listaFinale = array1;
  listaFinale.insert(listaFinale.end(), array1.begin(), array1.end());
  // Slots s and s + P() hold the same picture and pair number. With 6 cards, numeri[0] = 4 gives
  // the first card array1[1] and the number 4 % 3 + 1 = 2, the same as slot 1.
  for (int k = 0; k < N(); ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const auto s = static_cast<std::size_t>(numeri[kk]);
    MettiFigura(immagine[kk], listaFinale[s]);
    Mostra(sfondo[kk]);
    v[kk] = valore[s];
  }
  StartRoutine("Gira1");
}

void CoppieManager::Gira(int k) {
  Mostra(immagine[static_cast<std::size_t>(k - 1)]);
  PlayEffect(click);
  // Each step starts the next, so the faces appear in card order and the buttons work only after
  // card N().
  if (k < N()) StartRoutine("Gira" + std::to_string(k + 1));
  else AbilitaCarte();
}

// ---- taps and checks --------------------------------------------------------------------

void CoppieManager::Pulsante(int k) {
  const auto kk = static_cast<std::size_t>(k - 1);
  // AbilitaCarte also turns on the buttons of pairs already removed; tasto is what makes a tap on
  // them do nothing.
  if (!tasto[kk]) return;
  PlayEffect(click);
  Nascondi(sfondo[kk]);
  if (!primaCarta) {
    valore1 = v[kk];
    elemento = immagine[kk];
    pippo = sfondo[kk];
    pluto1 = button[kk];
    primaCarta = true;
    // With its button off, the first card cannot be tapped again and matched with itself.
    Disattiva(button[kk]);
  } else {
    valore2 = v[kk];
    elemento2 = immagine[kk];
    pippo2 = sfondo[kk];
    pluto2 = button[kk];
    primaCarta = false;
    disabilitaCarte();
    VerificaCarteUguali();
  }
}

void CoppieManager::VerificaCarteUguali() { StartRoutine(valore1 == valore2 ? "TogliLeCarte" : "GiraLeCarte"); }

void CoppieManager::GiraLeCarte() {
  PlayEffect(click);
  Mostra(pippo2);
  Mostra(pippo);
  ControlloTastiAttivi();
  AbilitaCarte();
}

void CoppieManager::TogliLeCarte() {
  PlayEffect(coppiaOk);
  Nascondi(elemento);
  Nascondi(elemento2);
  // tasto is read from the faces, so both must be hidden before this call for the removed cards to
  // stop counting.
  ControlloTastiAttivi();
  AbilitaCarte();
  // Has to follow AbilitaCarte, which would turn these two on again.
  Disattiva(pluto1);
  Disattiva(pluto2);
  if (--contatore == 0) {
    Mostra(effettoSteffa);
    PausaMusicaMemory();
    PlayEffect(vittoria);
    StartRoutine("RiprendiBaseMusica");
  }
}

// ---- end of a round, reward stages ---------------------------------------------------------

void CoppieManager::RiprendiBaseMusica() {
  RiprendiMusicaMemory();
  StartRoutine("FinePartita");
}

void CoppieManager::FinePartita() {
  // npartite goes 3, 2, 1, so the third win opens a stage instead of a new round.
  if (npartite > 1) {
    NuovoTurno();
    --npartite;
  } else {
    TappaPremio();
  }
}

void CoppieManager::TappaPremio() {
  const int tappa = 6 - cambioGioco;  // 5 -> stage 1, ..., 1 -> stage 5
  npartite = 3;
  cambioGioco = cambioGioco == 1 ? 5 : cambioGioco - 1;
  PausaMusicaMemory();
  SuonaSigla(livelloBonus);
  disabilitaCarte();
  DisabilitaImmagini();
  Nascondi(home);
  for (const auto& s : sfondiPuzzle) Mostra(s);
  // Pieces add up: stage 2 shows the first two and hides the other three. ritorna stays hidden
  // here; a PezzoPuzzle shows the object in its own ritorna field when it locks.
  for (int p = 0; p < 5; ++p) Mostra(pezzi[static_cast<std::size_t>(p)], p < tappa);
  if (tappa == 5) finito = true;
  ritornoPremuto = false;
}

void CoppieManager::Ritorna() {
  // Only the first press of a stage counts: a second one would close the puzzle twice.
  if (ritornoPremuto) return;
  ritornoPremuto = true;
  FermaSigla(livelloBonus);
  RiprendiMusicaMemory();
  StartRoutine("ChiudiPuzzle");
}

void CoppieManager::ChiudiPuzzle() {
  DisattivaOggettiPuzzle();
  // finito is set only at stage 5; before that, NuovoTurno brings back the home button that the
  // stage hid.
  if (finito) LoadScene(membro_.scenaSuccessiva);
  else NuovoTurno();
}

void CoppieManager::HomeButton() { LoadScene("MenuMemory"); }

// ---- helpers ----------------------------------------------------------------------------

void CoppieManager::ControlloTastiAttivi() {
  for (int k = 0; k < N(); ++k) {
    const auto* face = immagine[static_cast<std::size_t>(k)].get();
    tasto[static_cast<std::size_t>(k)] = face && face->ActiveInHierarchy();
  }
}

void CoppieManager::disabilitaCarte() {
  for (int k = 0; k < N(); ++k) Disattiva(button[static_cast<std::size_t>(k)]);
}

void CoppieManager::AbilitaCarte() {
  for (int k = 0; k < N(); ++k) Attiva(button[static_cast<std::size_t>(k)]);
}

void CoppieManager::DisabilitaImmagini() {
  for (int k = 0; k < N(); ++k) Nascondi(immagine[static_cast<std::size_t>(k)]);
}

void CoppieManager::DisattivaOggettiPuzzle() {
  Nascondi(ritorna);
  for (const auto& s : sfondiPuzzle) Nascondi(s);
  for (const auto& p : pezzi) Nascondi(p);
}

// ---- registration -------------------------------------------------------------------------

namespace {

std::string Numerato(const char* stem, int k, bool dueCifre) {
  char buf[32];
  std::snprintf(buf, sizeof buf, dueCifre ? "%s%02d" : "%s%d", stem, k);
  return buf;
}

template <int M>
void DescriviCoppie(eng::ClassDef<CoppieManager>& c) {
  const MembroCoppie& m = kMembriCoppie[M];
  c.Field("tempo", &CoppieManager::tempo)
      .Field("click", &CoppieManager::click, eng::AsClip{})
      .Field("coppiaOk", &CoppieManager::coppiaOk, eng::AsClip{})
      .Field("vittoria", &CoppieManager::vittoria, eng::AsClip{})
      .Field("livelloBonus", &CoppieManager::livelloBonus, eng::AsClip{})
      .Field("allImages", &CoppieManager::allImages, eng::AsPicture{}, eng::Required)
      .Length("allImages", static_cast<std::size_t>(m.immagini))
      .Positive("tempo");
  // Only the first m.carte places of the arrays are bound. The callbacks capture k by value
  // because they run after the loop has ended.
  for (int k = 1; k <= m.carte; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    c.Element(Numerato("immagine", k, true).c_str(), &CoppieManager::immagine, i)
        .Element(Numerato("sfondo", k, true).c_str(), &CoppieManager::sfondo, i)
        .Element(Numerato("button", k, false).c_str(), &CoppieManager::button, i)
        .Handler(Numerato("Pulsante", k, false).c_str(), [k](CoppieManager& g) { g.Pulsante(k); })
        .Routine(Numerato("Gira", k, false).c_str(), [](CoppieManager& g) { return double(g.tempo); },
                 [k](CoppieManager& g) { g.Gira(k); });
  }
  c.Field("home", &CoppieManager::home)
      .Field("ritorna", &CoppieManager::ritorna)
      .Field("effettoSteffa", &CoppieManager::effettoSteffa);
  for (std::size_t s = 0; s < m.sfondi.size(); ++s)
    if (m.sfondi[s]) c.Element(m.sfondi[s], &CoppieManager::sfondiPuzzle, s);
  for (std::size_t p = 0; p < m.pezzi.size(); ++p) c.Element(m.pezzi[p], &CoppieManager::pezzi, p);
  c.Handler("Ritorna", &CoppieManager::Ritorna)
      .Handler("HomeButton", &CoppieManager::HomeButton)
      .Routine("IniziaDopo", m.attesa, &CoppieManager::Inizia)
      .Routine("GiraLeCarte", 1.0, &CoppieManager::GiraLeCarte)
      .Routine("TogliLeCarte", 1.0, &CoppieManager::TogliLeCarte)
      .Routine("RiprendiBaseMusica", 2.8, &CoppieManager::RiprendiBaseMusica)
      .Routine("FinePartita", 0.5, &CoppieManager::FinePartita)
      .Routine("ChiudiPuzzle", 0.5, &CoppieManager::ChiudiPuzzle);
}

template <int M>
bool RegistraCoppie() {
  return eng::RegisterScript<CoppieManager>(
      kMembriCoppie[M].classe, [] { return std::make_unique<CoppieManager>(kMembriCoppie[M]); }, &DescriviCoppie<M>);
}

// The value itself is not used: initialising it runs the registrations, and a false result stops
// the ones after it.
[[maybe_unused]] const bool registrati = RegistraCoppie<0>() && RegistraCoppie<1>() && RegistraCoppie<2>();

}  // namespace

}  // namespace zb
