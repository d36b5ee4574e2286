#pragma once
// "Mate3.1": a train pulls in with three answer bubbles and the child drags the one that
// carries a - b onto the empty result slot (subtraction path station 2 at easy and
// medium, up to 10 and 20; addition path station 2 at hard, up to 50). Not to be confused
// with Mate32, the crossword of "Mate3.2".
#include <array>
#include <vector>

#include "engine/Registry.h"
#include "games/subtraction/SubtractionPaths.h"

namespace zb {

class Mate32GameManager : public eng::Behaviour {
 public:
  static eng::Ref<Mate32GameManager> current;

  eng::AudioClip blop, win, youWin;
  eng::Ref<eng::Text> giustoText;
  eng::Ref<eng::Object> primoNumero, segno, secondoNumero, uguale, risultato;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6, effettoStelle;
  eng::Ref<eng::Object> trenoPlayer;
  eng::Ref<eng::Object> bolla1, bolla2, bolla3;
  eng::Ref<eng::Animator> treno;
  eng::Ref<eng::Animator> ruota1, ruota2, ruota3, ruota4, ruota5, ruota6;
  eng::Ref<eng::Animator> ruotaMotrice1, ruotaMotrice2, ruotaMotrice3, ruotaMotrice4;
  std::vector<eng::Picture> immagineNumeri;
  std::vector<eng::Picture> immagineTreni;
  eng::Ref<eng::Object> aliAstronave, guanti;

  std::vector<int> primoValore, secondoValore;
  int nLivelloGioco = 0;
  int livelloFinito = 0;
  int linguaGioco = 0;
  int errori = 0;  ///< the bubbles add their wrong drops
  int contatoreStelle = 0;
  bool finito = false;
  int r1 = 0, r2 = 0, r3 = 0;
  int v1 = 0, v2 = 0;
  std::vector<int> posizione;
  int p1 = 0, p2 = 0, p3 = 0;
  /// Train pictures not yet shown in this cycle of four.
  std::vector<int> numeroImmagineTreno;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// A right bubble reached the slot.
  void RisultatoEsatto();
  void HomeButton();

  void ControlloLivelloFinito();
  void CalcoloErrori();
  void ControlloPresenzaOggetto();
  void DeterminaLinguaGioco();
  void ScegliImmagineTreno();
  void DisattivaOperazione();
  void DisattivaStelle();
  void DeterminaLivelloOperazione();
  void OperazioneFacile();
  void OperazioneMedia();
  void OperazioneDifficile();
  void RisultatiFalsiFacile();
  void RisultatiFalsiMedio();
  void RisultatiFalsiDifficile();
  void PosizionaRisultati();
  void AttivaOperazione();
  void AttivaCollider();
  void DisattivaCollider();

  void AttivoOperazione();
  void DisattivaAudioGiusto();
  void RipartenzaTreno();
  void Resetta();
  void Ripartenza();
  void Ricomincia();

  const SubtractionServed& Servito() const;
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  std::array<eng::Ref<eng::Object>, 3> Bolle() const { return {bolla1, bolla2, bolla3}; }

 private:
  void Operazione(int n);
  void RisultatiFalsi(int n);
  void MostraSuBolla(int k, int valore, bool giusta);
  void Cancelli(bool aperti);
};

}  // namespace zb
