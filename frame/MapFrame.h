#pragma once
// The frame all four path maps share: the progress state machine, the walk to the next
// station, the reward and end visits, the star effect chain, the completion panel, the
// replay buttons and the panel texts. Each map keeps its own fields and names and hands
// the frame its table and its parts.
#include <array>
#include <string>
#include <vector>

#include "common/Mostra.h"
#include "engine/Registry.h"
#include "frame/CompletionTexts.h"

namespace zb {

/// How a state table row leaves the play button.
enum class Play {
  Nessuno,   ///< not shown (the scene starts with it hidden)
  Subito,    ///< shown at once
  Dopo,      ///< shown after the reward, by MostraDopoPulsantePlay
  Nascondi,  ///< hidden
};

/// One row of a map's state table: what a visit that reads this value shows and stores.
struct RigaStato {
  bool valida = true;        ///< false: a value the table does not know
  int camminatore = -1;      ///< walker shown: 0 = station 1's ... last = end walker; -1 none
  int scrive = -1;           ///< new progress state for the copy and the key; -1 none
  bool soloCopia = false;    ///< the new state goes to the copy only
  bool fine = false;         ///< end visit: finished flag 2, livelloCompletamento = path + 1
  unsigned animati = 0;      ///< animated pieces shown (bit i = piece i); maps that set them
  unsigned guadagnati = 0;   ///< earned pieces shown (never hidden)
  unsigned premi = 0;        ///< reward triggers fired (bit i = trigger i)
  bool catena = false;       ///< the star effect chain
  bool pannello = false;     ///< the completion panel at once
  bool completo = false;     ///< the finished picture shown
  Play play = Play::Nessuno;
};

/// What one map is: its path, keys, table, walks and stations. Constant per map.
struct MappaInfo {
  int percorso = 1;                      ///< path 1..4
  const char* chiave = "";               ///< progress key
  const char* chiaveFine = "";           ///< path finished flag
  int stazioni = 4;
  std::vector<RigaStato> righe;          ///< rows for the values 0, 1, ...
  bool negativoComeZero = true;          ///< a negative value reads as station 1
  bool fuoriTabellaLog = true;           ///< a value outside the table writes a line
  const char* lineaFuoriTabella = "";    ///< ... this one
  bool impostaAnimati = false;           ///< rows 0..final also hide the animated pieces not named
  bool giocaRilegge = false;             ///< Gioca reads the key again
  const char* nomeCopia = "";            ///< the copy's name, for Gioca's line on map 2
  bool giocaNominaValore = false;        ///< Gioca's line names the value
  std::array<const char*, 4> trigger{};  ///< walk triggers
  std::array<const char*, 4> routine{};  ///< walk routines
  /// Station scene by station and difficulty (easy, medium, hard).
  std::array<std::array<const char*, 3>, 4> scene{};
  bool pannelloDopoCatenaSempre = true;  ///< FineEffettoStelle always opens the panel
  bool homeRiprendeMusica = false;
};

/// The scene parts a map hands the frame (copies of its bound handles).
struct PartiMappa {
  std::vector<eng::Ref<eng::Object>> camminatori;  ///< station walkers then the end walker
  std::vector<eng::Ref<eng::Animator>> cammini;    ///< walk animations by station
  std::vector<eng::Ref<eng::Object>> animati;      ///< animated reward pieces
  std::vector<eng::Ref<eng::Object>> guadagnati;   ///< earned-piece objects
  std::vector<std::pair<eng::Ref<eng::Animator>, const char*>> premi;  ///< reward triggers
  eng::Ref<eng::Object> completo;                  ///< finished picture
  eng::Ref<eng::Object> pulsante;                  ///< the play button's object
  eng::Ref<eng::Animator> animPulsante;            ///< its animation (maps 1 to 3)
  eng::Ref<eng::Button> controlloPulsante;         ///< switched off by Avvia (map 1)
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> pannello;
  eng::Ref<eng::Text> complimenti, livello, completato, erroriText, totaleErroriText;
  eng::Ref<eng::Text> nErrori;
  /// Replay pairs in the order the map switches them.
  std::vector<std::pair<eng::Ref<eng::Button>, eng::Ref<eng::Object>>> replay;
  /// Station icons in station order, set from elencoPulsanti by difficulty.
  std::vector<eng::Ref<eng::Object>> icone;
  eng::Ref<eng::SpriteRenderer> sfondo;
  const std::vector<eng::Picture>* elencoPulsanti = nullptr;
  const std::vector<eng::Picture>* sfondi = nullptr;
  const eng::AudioClip* win = nullptr;
  const eng::AudioClip* livelloBonus = nullptr;
  // The map's own state fields.
  int* copia = nullptr;
  int* livelloFinito = nullptr;
  int* linguaGioco = nullptr;
  int* errori = nullptr;
  int* nLivelloGioco = nullptr;  ///< none on the mixed path's map
};

/// Base of the four map controllers: everything but their fields, tables and names.
class MapFrame : public eng::Behaviour {
 public:
  // Handlers and routine steps shared by every map.
  void Avvia();
  void HomeButton();
  void LivelloSuccessivo();
  void Gioca();
  void EffettoStelle();
  void FineEffettoStelle();
  /// Shows the completion panel with the error count and plays the level-bonus jingle.
  virtual void LivelloCompletato();
  void MostraDopoPulsantePlay() { MostraSubitoPulsantePlay(); }
  void MostraSubitoPulsantePlay();

 protected:
  explicit MapFrame(const MappaInfo& info) : info_(info) {}
  /// The map's parts; called once when the scene starts, after binding.
  virtual PartiMappa Collega() = 0;

  /// First step of every map's scene start.
  void Prepara() { parti_ = Collega(); }
  /// Copies the difficulty (where the map has it), the path's finished flag, the language and
  /// the error count into the map's fields.
  void LeggiChiavi(const char* chiaveErrori);
  void NascondiCamminatori();
  /// Station icons by difficulty: elencoPulsanti 0 to 3 below hard, 4 to 7 at hard.
  void DeterminaIcone();
  /// Background by difficulty: sfondi 0 below hard, 1 at hard.
  void DeterminaSfondoDaLivello();
  void ImpostaTesti();
  void ImpostaTestiFinali();
  /// The progress state machine.
  void ControlloStato();
  /// Replay buttons: shown and on exactly when the finished-flag copy is 2.
  void ImpostaReplay();
  /// Loads station k's scene (0-based) for the difficulty.
  void CaricaStazione(int k);
  /// Hides the play button's object and switches its animation off.
  void NascondiPulsante();

  const MappaInfo& info_;
  PartiMappa parti_;

 private:
  const RigaStato* RigaPer(int valore) const;
};

/// Hands the frame the parts and state that every map names alike.
template <class Mappa>
void CollegaComuni(Mappa& m, PartiMappa& p) {
  p.effettoStelle = m.effettoStelle;
  p.pannello = m.livelloCompletatoPanel;
  p.complimenti = m.complimenti;
  p.livello = m.livello;
  p.completato = m.completato;
  p.erroriText = m.erroriText;
  p.nErrori = m.nErrori;
  p.livelloBonus = &m.livelloBonus;
  p.livelloFinito = &m.livelloFinito;
  p.linguaGioco = &m.linguaGioco;
  p.errori = &m.errori;
}

/// The same for what the maps of paths 1 to 3 add: background, icons, star sound, difficulty.
template <class Mappa>
void CollegaSentiero(Mappa& m, PartiMappa& p) {
  CollegaComuni(m, p);
  p.sfondo = m.sfondo;
  p.elencoPulsanti = &m.elencoPulsanti;
  p.sfondi = &m.sfondi;
  p.win = &m.win;
  p.nLivelloGioco = &m.nLivelloGioco;
}

/// Registers the handlers and routines every map shares (not the walk routines);
/// `conPremi` adds the delayed play button, the star effect chain and the delayed panel.
template <class T>
void RegistraFrameMappa(eng::ClassDef<T>& c, bool conPremi) {
  c.Handler("Avvia", &T::Avvia)
      .Handler("HomeButton", &T::HomeButton)
      .Handler("LivelloSuccessivo", &T::LivelloSuccessivo)
      .Routine("Gioca", 0.8, &T::Gioca);
  if (conPremi) {
    c.Routine("MostraDopoPulsantePlay", 4.0, &T::MostraDopoPulsantePlay)
        .Routine("EffettoStelle", 0.5, &T::EffettoStelle)
        .Routine("FineEffettoStelle", 3.0, &T::FineEffettoStelle)
        .Routine("LivelloCompletato", 2.0, &T::LivelloCompletato);
  }
}

}  // namespace zb
