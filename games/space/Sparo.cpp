/*
 * Runs a game of two parts: it draws a target, turns the star counter into the star row each
 * frame, and closes a part when the row is full. Carriers change `contatoreStelle` and `errori`
 * directly through `current`, and Update reacts to the new values on its next pass. A full row
 * leads to FineLivello, which raises `distruttore` to clear the carriers and starts two delayed
 * routines, one for the celebration and one for LivelloCompletato. That last step either opens the
 * second part or saves and leaves the scene. Pause, Home and the cannon's shot work beside this
 * cycle.
 */
#include "games/space/Sparo.h"

#include <string>

#include "common/Progress.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

eng::Ref<SparoManager> SparoManager::current;

SparoManager::SparoManager(const MembroSparo& membro) : membro_(membro) {
  // Targets are 1 to 10 for easy, 5 to 19 for medium and twenty products for hard. Every hard
  // target above 30 needs a row in kRigheFattori50, or its true carriers cannot show a product.
  for (int v = 1; v <= 10; ++v) risultatiFacile.push_back(v);
  for (int v = 5; v <= 19; ++v) risultatiMedio.push_back(v);
  risultatiDifficile = {12, 14, 15, 16, 18, 20, 21, 24, 25, 27, 28, 30, 32, 35, 36, 40, 42, 45, 48, 50};
}

void SparoManager::Awake() {
  if (!current) current = SelfAs<SparoManager>();
}

void SparoManager::Start() {
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  livelloFinito = Prefs().GetInt(key::fineLivello3);
  // Salva stores the tally under the same key, so a member that starts from it continues the count
  // of an earlier game.
  errori = membro_.erroriSalvati ? Prefs().GetInt(key::errori4) : 0;
  AllAvvio();
  Mostra(numero);
  Nascondi(effettoStelle);
  distruttore = false;
  stelle = false;
  contatoreStelle = 0;
  parziale = 0;
  AzzeraStelle();
  // Needs the difficulty read above, which selects the list to draw from.
  DeterminaLivelloGioco();
}

void SparoManager::Update() {
  PrimaDelleStelle();
  // A shortcut to the end of a part: it fills the row once and clears itself, so the next part
  // starts normally.
  if (test) {
    contatoreStelle = kStelle;
    test = false;
  }
  // Hits land between frames, so the counter may have moved by more than one.
  if (contatoreStelle < 0) {
    // A false hit with no stars gives -1; back at 0, the next true hit earns a star at once.
    contatoreStelle = 0;
    AzzeraStelle();
  } else if (contatoreStelle < kStelle) {
    // Redrawn from the counter each frame, so a star taken away goes dark without a step of its
    // own.
    MostraStelle(contatoreStelle);
  } else if (!stelle) {
    MostraStelle(kStelle);
    // The counter stays at 8 until LivelloCompletato resets it; without this latch each frame in
    // between would end another part.
    stelle = true;
    ++parziale;
    FineLivello();
  }
}

// Returns the member itself, not a copy, so what a draw does to the list lasts for the visit. Hard
// leaves the switch for the final return, so every path yields a list.
std::vector<int>& SparoManager::ListaRisultati() {
  switch (DifficultyOf(nLivelloGioco)) {
    case Difficulty::Easy: return risultatiFacile;
    case Difficulty::Medium: return risultatiMedio;
    case Difficulty::Hard: break;
  }
  return risultatiDifficile;
}

void SparoManager::DeterminaLivelloGioco() {
  auto& lista = ListaRisultati();
  // Three draws a visit from at least ten numbers: the list never runs out.
  numeroRisultato = ShuffleAndTake(Rand(), lista);
  MostraFigura(numero, numeri, numeroRisultato);
}

void SparoManager::MostraStelle(int quante) {
  // With 3, stella[0] to stella[2] show and the other five hide; 0 hides the whole row.
  for (int i = 0; i < kStelle; ++i) Mostra(stella[static_cast<std::size_t>(i)], i < quante);
}

void SparoManager::AzzeraStelle() { MostraStelle(0); }

void SparoManager::FineLivello() {
  Nascondi(numero);
  // Raised before the new target is drawn: carriers in flight still show operations for the old
  // one and must be gone when play resumes.
  distruttore = true;
  DeterminaLivelloGioco();
  StartRoutine("AudioEStelle");
  StartRoutine("PausaFineLivello");
}

void SparoManager::AudioEStelle() {
  Mostra(effettoStelle);
  PauseArithmeticMusic();
  PlayEffect(win);
}

void SparoManager::LivelloCompletato() {
  // Update has already counted the part just finished, so 2 means the game is over.
  if (parziale == 2) {
    Salva();
    ResumeArithmeticMusic();
    return;
  }
  Mostra(numero);
  PlayEffect(bing);
  ResumeArithmeticMusic();
  // Counter and latch are reset together: clearing only the latch would make the next Update end
  // the part again.
  contatoreStelle = 0;
  stelle = false;
  distruttore = false;
  Nascondi(effettoStelle);
}

void SparoManager::Salva() {
  // A replay goes back to the map without writing, so the stored marker and error tally stay as
  // they were.
  if (Replay(livelloFinito)) {
    LoadScene(Path(4).mapScene);
    return;
  }
  Prefs().SetInt(key::sequenza3, membro_.marcatore);
  Prefs().SetInt(key::errori4, errori);
  LoadScene(membro_.scenaFinale);
}

void SparoManager::AllAvvio() {
  if (membro_.cannone) Nascondi(fiammaSparo);
}

void SparoManager::PrimaDelleStelle() {
  if (membro_.cannone && GetInput().SpaceDown()) Spara();
}

// ---- pause ------------------------------------------------------------------------------------

namespace {
eng::AudioSource* Musica() {
  auto* player = BGSoundScript3::Instance().get();
  return player ? player->Source() : nullptr;
}
eng::AudioSource* Effetti() {
  auto* player = AudioEffectManager::current.get();
  return player ? player->Source() : nullptr;
}
// A missing player or source counts as not playing.
bool Suona(const eng::AudioSource* s) { return s && s->IsPlaying(); }
}  // namespace

void SparoManager::Pausa() {
  auto& tempo = GetWorld().GetTime();
  auto* home = buttonHomeButton.get();
  if (tempo.TimeScale() == 1.0f) {
    tempo.SetTimeScale(0);
    // Asked before pausing, because only a source that is playing may lock Home; in silence Home
    // stays usable.
    if (Suona(Musica())) {
      PauseArithmeticMusic();
      if (home) home->interactable = false;
    } else {
      Log("BGSoundScript3 non sta suonando");
    }
    if (Suona(Effetti())) {
      AudioEffectManager::current.get()->PausaSound();
      if (home) home->interactable = false;
    } else {
      Log("AudioEffectManager non sta suonando");
    }
    return;
  }
  tempo.SetTimeScale(1);
  // A source that is not playing is taken to be the one paused earlier, so it is resumed and Home
  // is unlocked.
  if (Suona(Musica())) {
    Log("OK");
  } else {
    ResumeArithmeticMusic();
    if (home) home->interactable = true;
  }
  if (Suona(Effetti())) {
    Log("OK");
  } else {
    // Before the scene's first effect there is nothing to resume.
    if (auto* effetti = AudioEffectManager::current.get()) effetti->UnPausaSound();
    if (home) home->interactable = true;
  }
}

void SparoManager::Pause() { GetWorld().GetTime().SetTimeScale(0); }

void SparoManager::UnPause() { GetWorld().GetTime().SetTimeScale(1); }

// ---- the cannon's shot --------------------------------------------------------------------

void SparoManager::Spara() {
  if (sparato) return;
  Mostra(fiammaSparo);
  sparato = true;
  // Without a firing point there is no ball, but the flame, the sound and the cool-down still run.
  if (auto* punto = puntoDiSparo.get()) {
    // A plain force, once: the ball leaves with F * dt / m at the next fixed step.
    if (auto* palla = Instantiate(pallaDiCannone, punto->Position(), punto->Rotation()).get())
      if (auto* corpo = palla->GetBody()) corpo->AddForce(punto->Up() * -velocitaPalla);
  }
  PlayEffect(sparo);
  // The flame goes out after 0.1 s and the cool-down ends after 0.5 s, so each accepted shot
  // lights it anew.
  StartRoutine("DisabilitaFiammaSparo");
  StartRoutine("Sparato");
}

void SparoManager::DisabilitaFiammaSparo() { Nascondi(fiammaSparo); }

void SparoManager::Sparato() { sparato = false; }

// ---- Home ---------------------------------------------------------------------------------------

void SparoManager::HomeButton() {
  // Home can be pressed while the scale is 0, as Pausa does not lock it when nothing was playing.
  GetWorld().GetTime().SetTimeScale(1);
  // Music a part end paused would otherwise stay paused on the map.
  ResumeArithmeticMusic();
  LoadScene(Path(4).mapScene);
}

namespace {

template <int M>
void DescriviSparo(eng::ClassDef<SparoManager>& c) {
  const MembroSparo& m = kMembriSparo[M];
  c.Field("numero", &SparoManager::numero)
      .Field("numeri", &SparoManager::numeri, eng::AsPicture{}, eng::Required)
      .Length("numeri", 51);
  // Binds the names stella1 to stella8 to the indexes 0 to 7.
  for (std::size_t i = 0; i < SparoManager::kStelle; ++i)
    c.Element(("stella" + std::to_string(i + 1)).c_str(), &SparoManager::stella, i);
  // StartRoutine finds routines by these strings. "PausaFineLivello" runs LivelloCompletato, 3.5 s
  // after the celebration begins.
  c.Field("effettoStelle", &SparoManager::effettoStelle)
      .Field("win", &SparoManager::win, eng::AsClip{})
      .Field("bing", &SparoManager::bing, eng::AsClip{})
      .Field("buttonHomeButton", &SparoManager::buttonHomeButton)
      .Field("test", &SparoManager::test)
      .Handler("HomeButton", &SparoManager::HomeButton)
      .Handler("Pausa", &SparoManager::Pausa)
      .Handler("Pause", &SparoManager::Pause)
      .Handler("UnPause", &SparoManager::UnPause)
      .Routine("AudioEStelle", 1.5, &SparoManager::AudioEStelle)
      .Routine("PausaFineLivello", 5.0, &SparoManager::LivelloCompletato)
      .Method(m.salvataggio, &SparoManager::Salva);
  if (m.cannone) {
    c.Field("pallaDiCannone", &SparoManager::pallaDiCannone)
        .Field("puntoDiSparo", &SparoManager::puntoDiSparo)
        .Field("velocitaPalla", &SparoManager::velocitaPalla)
        .Field("sparo", &SparoManager::sparo, eng::AsClip{})
        .Field("fiammaSparo", &SparoManager::fiammaSparo)
        .Handler("Spara", &SparoManager::Spara)
        .Routine("DisabilitaFiammaSparo", 0.1, &SparoManager::DisabilitaFiammaSparo)
        .Routine("Sparato", 0.5, &SparoManager::Sparato);
  }
}

template <int M>
bool RegistraSparo() {
  return eng::RegisterScript<SparoManager>(
      kMembriSparo[M].classe, [] { return std::make_unique<SparoManager>(kMembriSparo[M]); }, &DescriviSparo<M>);
}

// Initialising this constant is what registers the three scripts; its value is not used.
[[maybe_unused]] const bool registrati = RegistraSparo<0>() && RegistraSparo<1>() && RegistraSparo<2>();

}  // namespace

}  // namespace zb
