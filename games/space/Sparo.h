#pragma once
// The controller of the three shooting games of the mixed path: Mate4GameManager
// ("Mate4.0", saucers), Mate41Manager ("Mate4.1", comets) and Mate42 ("Mate4.2",
// balloons and the cannon). One implementation; a row of kMembriSparo holds what differs.
// The controller shows a target number; carriers falling from the spawners add a star when
// a true one is hit and take one away (and count an error) when a false one is. Eight
// stars end a part, two parts the game. The carriers reach it only through `current`.
#include <array>
#include <vector>

#include "engine/Registry.h"
#include "engine/World.h"

namespace zb {

struct MembroSparo {
  const char* classe;
  bool erroriSalvati;      ///< the tally starts from the stored errori4 (else fresh)
  const char* salvataggio; ///< the name of its end-of-game save routine
  int marcatore;           ///< sequenza3 at the end of a first win
  const char* scenaFinale; ///< what the end of a first win loads
  bool cannone;            ///< owns the cannon's fire control, its flame and the space key
};

inline constexpr std::array<MembroSparo, 3> kMembriSparo{{
    {"Mate4GameManager", false, "RitornaAlSentiero", 1, "MenuMate3.1", false},
    {"Mate41Manager", true, "PassaLivello", 3, "MenuMate3.1", false},
    {"Mate42", true, "PassaLivello", 5, "Sequenza12", true},
}};

class SparoManager : public eng::Behaviour {
 public:
  /// The controller of the running scene (first instance), for its carriers.
  static eng::Ref<SparoManager> current;
  static constexpr int kStelle = 8;

  explicit SparoManager(const MembroSparo& membro);

  int nLivelloGioco = 0;
  int livelloFinito = 0;
  std::vector<int> risultatiFacile, risultatiMedio, risultatiDifficile;
  int numeroRisultato = 0;
  eng::Ref<eng::Object> numero;
  std::vector<eng::Picture> numeri;
  std::array<eng::Ref<eng::Object>, kStelle> stella;  ///< stella1..stella8
  eng::Ref<eng::Object> effettoStelle;
  eng::AudioClip win, bing;
  eng::Ref<eng::Button> buttonHomeButton;
  int contatoreStelle = 0;
  bool stelle = false;
  int parziale = 0;
  bool distruttore = false;
  int errori = 0;
  bool test = false;

  // The cannon's fire control (Mate42 only; bound for that member alone).
  eng::Template pallaDiCannone;
  eng::Ref<eng::Object> puntoDiSparo;
  float velocitaPalla = 40;
  eng::AudioClip sparo;
  eng::Ref<eng::Object> fiammaSparo;
  bool sparato = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void DeterminaLivelloGioco();
  void AzzeraStelle();
  void FineLivello();
  void AudioEStelle();
  void LivelloCompletato();
  /// The end-of-game save (RitornaAlSentiero or PassaLivello by member).
  void Salva();
  void HomeButton();

  /// The pause toggle: time scale 1 pauses the game, the music and the effect (each only
  /// if it plays, and then Home is locked); any other scale resumes them.
  void Pausa();
  /// Time scale 0, nothing else.
  void Pause();
  /// Time scale 1, nothing else.
  void UnPause();

  /// The cannon's shot: flame, cool-down, a ball pushed once along the firing point's down.
  /// A press during the cool-down is lost.
  void Spara();
  void DisabilitaFiammaSparo();
  /// Ends the cool-down.
  void Sparato();

  const MembroSparo& Membro() const { return membro_; }

 private:
  // The cannon's own steps (Mate42): at scene start before the target shows, and every
  // frame before the star row.
  void AllAvvio();
  void PrimaDelleStelle();
  std::vector<int>& ListaRisultati();
  void MostraStelle(int quante);
  const MembroSparo& membro_;
};

}  // namespace zb
