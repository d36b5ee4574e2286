/*
 * Drives a path map from the progress value kept in preferences. ControlloStato turns that value
 * into a table row, shows what the row names and may store the next value. Avvia then leads
 * through Gioca to a walk, while a reward row can start the chain EffettoStelle,
 * FineEffettoStelle, LivelloCompletato. Prepara must fill parti_ first, because state pointers
 * such as copia are followed unchecked.
 */
#include "frame/MapFrame.h"

#include <string>

#include "common/Progress.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

namespace {
constexpr const char* kHub = "MenuMate";

void MettiTesto(const eng::Ref<eng::Text>& t, const char* text) {
  if (auto* label = t.get()) label->text = text;
}
}  // namespace

// Only the difficulty pointer may be null; the other three are written unchecked. These copies
// feed ImpostaReplay, the panel texts and the error count, so the keys must be read before those
// are used.
void MapFrame::LeggiChiavi(const char* chiaveErrori) {
  if (parti_.nLivelloGioco) *parti_.nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  *parti_.livelloFinito = Prefs().GetInt(info_.chiaveFine);
  *parti_.linguaGioco = Prefs().GetInt(key::lingua);
  *parti_.errori = Prefs().GetInt(chiaveErrori);
}

void MapFrame::NascondiCamminatori() {
  for (auto& w : parti_.camminatori) Mostra(w, false);
}

void MapFrame::NascondiPulsante() {
  Mostra(parti_.pulsante, false);
  if (auto* a = parti_.animPulsante.get()) a->enabled = false;
}

void MapFrame::MostraSubitoPulsantePlay() {
  Mostra(parti_.pulsante, true);
  if (auto* a = parti_.animPulsante.get()) a->enabled = true;
}

void MapFrame::DeterminaIcone() {
  const auto& elenco = *parti_.elencoPulsanti;
  // Hard icons start at index 4, so four icons need 8 pictures. The size is checked at every
  // difficulty, so a short list leaves the scene's icons even on easy.
  const std::size_t needed = 4 + parti_.icone.size();
  if (elenco.size() < needed) {
    // The scene check makes this unreachable with shipped data; keep the scene's icons.
    Log("elencoPulsanti: " + std::to_string(elenco.size()) + " pictures, " + std::to_string(needed) + " needed");
    return;
  }
  const std::size_t base = *parti_.nLivelloGioco > 2 ? 4 : 0;
  for (std::size_t k = 0; k < parti_.icone.size(); ++k)
    MettiFigura(parti_.icone[k], elenco[base + k]);
}

void MapFrame::DeterminaSfondoDaLivello() {
  const auto& sfondi = *parti_.sfondi;
  if (sfondi.size() < 2) {
    Log("sfondi: " + std::to_string(sfondi.size()) + " pictures, 2 needed");
    return;
  }
  if (auto* s = parti_.sfondo.get()) s->picture = sfondi[*parti_.nLivelloGioco > 2 ? 1 : 0];
}

void MapFrame::ImpostaTesti() {
  const TestiPannello* row = TextFor(kTestiPannello, *parti_.linguaGioco);
  if (!row) return;
  MettiTesto(parti_.complimenti, row->complimenti);
  MettiTesto(parti_.livello, row->livello);
  MettiTesto(parti_.completato, row->completato);
  MettiTesto(parti_.erroriText, row->erroriText);
}

void MapFrame::ImpostaTestiFinali() {
  const TestiPannelloFinale* row = TextFor(kTestiPannelloFinale, *parti_.linguaGioco);
  if (!row) return;
  MettiTesto(parti_.complimenti, row->complimenti);
  MettiTesto(parti_.livello, row->livello);
  MettiTesto(parti_.completato, row->completato);
  MettiTesto(parti_.erroriText, row->erroriText);
  MettiTesto(parti_.totaleErroriText, row->totaleErroriText);
}

// Null means no usable row: past the end, not valida, or negative where negativoComeZero is off.
// With it on, -1 reads as row 0.
const RigaStato* MapFrame::RigaPer(int valore) const {
  if (valore < 0) {
    if (!info_.negativoComeZero) return nullptr;
    valore = 0;
  }
  if (static_cast<std::size_t>(valore) >= info_.righe.size()) return nullptr;
  const RigaStato& r = info_.righe[static_cast<std::size_t>(valore)];
  return r.valida ? &r : nullptr;
}

void MapFrame::ControlloStato() {
  const int valore = Prefs().GetInt(info_.chiave);
  *parti_.copia = valore;
  // Done before the lookup, so a value without a row leaves no walker showing.
  NascondiCamminatori();
  const RigaStato* r = RigaPer(valore);
  if (!r) {
    if (info_.fuoriTabellaLog) Log(info_.lineaFuoriTabella);
    return;
  }
  if (r->catena) StartRoutine("EffettoStelle");
  // A clear bit hides its piece here: mask 5 shows pieces 0 and 2 and hides the rest.
  if (info_.impostaAnimati)
    for (std::size_t i = 0; i < parti_.animati.size(); ++i) Mostra(parti_.animati[i], (r->animati >> i) & 1u);
  for (std::size_t i = 0; i < parti_.guadagnati.size(); ++i)
    if ((r->guadagnati >> i) & 1u) Mostra(parti_.guadagnati[i], true);
  if (r->camminatore >= 0 && static_cast<std::size_t>(r->camminatore) < parti_.camminatori.size())
    Mostra(parti_.camminatori[static_cast<std::size_t>(r->camminatore)], true);
  // r stays the row of the value that was read, so its remaining columns still apply after the
  // state moves on. With soloCopia the key keeps the old value for the next visit.
  if (r->scrive >= 0) {
    *parti_.copia = r->scrive;
    if (!r->soloCopia) Prefs().SetInt(info_.chiave, r->scrive);
  }
  if (r->fine) {
    // Finishing path 1 stores 2, which MenuMate reads as addition open. The livelloFinito copy is
    // not changed here, so ImpostaReplay sees the new flag only after LeggiChiavi runs again.
    Prefs().SetInt(info_.chiaveFine, kPathFinished);
    Prefs().SetInt(key::livelloCompletamento, info_.percorso + 1);
  }
  for (std::size_t i = 0; i < parti_.premi.size(); ++i)
    if ((r->premi >> i) & 1u)
      if (auto* a = parti_.premi[i].first.get()) a->SetTrigger(parti_.premi[i].second);
  if (r->completo) Mostra(parti_.completo, true);
  switch (r->play) {
    case Play::Subito: MostraSubitoPulsantePlay(); break;
    case Play::Dopo: StartRoutine("MostraDopoPulsantePlay"); break;
    case Play::Nascondi: Mostra(parti_.pulsante, false); break;
    case Play::Nessuno: break;
  }
  if (r->pannello) LivelloCompletato();
}

void MapFrame::ImpostaReplay() {
  const bool on = *parti_.livelloFinito == kPathFinished;
  for (auto& [button, icon] : parti_.replay) {
    Mostra(icon, on);
    if (auto* b = button.get()) b->enabled = on;
  }
}

void MapFrame::Avvia() {
  if (auto* b = parti_.controlloPulsante.get()) b->enabled = false;
  else if (auto* a = parti_.animPulsante.get()) a->enabled = false;
  Mostra(parti_.pulsante, false);
  StartRoutine("Gioca");
}

void MapFrame::Gioca() {
  int valore = *parti_.copia;
  if (info_.giocaRilegge) valore = *parti_.copia = Prefs().GetInt(info_.chiave);
  int k = -1;
  // Even values wait at a station: with four stations, 0, 2, 4 and 6 give k 0 to 3. Odd values and
  // 8 start no walk.
  if (valore == 0 || (valore < 0 && info_.negativoComeZero)) k = 0;
  else if (valore > 0 && valore % 2 == 0 && valore / 2 < info_.stazioni) k = valore / 2;
  if (k < 0) {
    Log(info_.giocaNominaValore ? "Gioca: " + std::string(info_.nomeCopia) + " = " + std::to_string(valore) : "");
    return;
  }
  const auto station = static_cast<std::size_t>(k);
  if (station < parti_.cammini.size())
    if (auto* a = parti_.cammini[station].get()) a->SetTrigger(info_.trigger[station]);
  StartRoutine(info_.routine[station]);
}

// k is used unchecked, so it must be 0 to 3. A map without a difficulty takes the easy column.
void MapFrame::CaricaStazione(int k) {
  const auto& scenes = info_.scene[static_cast<std::size_t>(k)];
  const Difficulty d = parti_.nLivelloGioco ? DifficultyOf(*parti_.nLivelloGioco) : Difficulty::Easy;
  LoadScene(scenes[d == Difficulty::Easy ? 0 : d == Difficulty::Medium ? 1 : 2]);
}

void MapFrame::EffettoStelle() {
  Mostra(parti_.effettoStelle, true);
  if (parti_.win) PlayEffect(*parti_.win);
  PauseArithmeticMusic();
  StartRoutine("FineEffettoStelle");
}

void MapFrame::FineEffettoStelle() {
  Mostra(parti_.effettoStelle, false);
  ResumeArithmeticMusic();
  // The copy holds the state ControlloStato moved to; with four stations the value tested for is
  // 8.
  if (info_.pannelloDopoCatenaSempre || *parti_.copia == 2 * info_.stazioni) StartRoutine("LivelloCompletato");
}

void MapFrame::LivelloCompletato() {
  Mostra(parti_.pannello, true);
  if (auto* t = parti_.nErrori.get()) t->text = std::to_string(*parti_.errori);
  // FineEffettoStelle resumed the music, so it is paused again for the jingle; LivelloSuccessivo
  // stops the jingle before resuming it.
  PauseArithmeticMusic();
  if (auto* jingle = SoundManagerScript::current.get()) jingle->PlaySound(*parti_.livelloBonus);
}

void MapFrame::LivelloSuccessivo() {
  if (auto* jingle = SoundManagerScript::current.get()) jingle->StopSound(*parti_.livelloBonus);
  ResumeArithmeticMusic();
  LoadScene(kHub);
}

void MapFrame::HomeButton() {
  LoadScene(kHub);
  if (info_.homeRiprendeMusica) ResumeArithmeticMusic();
}

}  // namespace zb
