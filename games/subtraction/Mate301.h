#pragma once
// "Mate3.0.1": a whole subtraction a - b = c is shown piece by piece, and the child says
// whether it is true or false (subtraction path station 1 at medium, up to 20; addition
// path station 1 at hard, up to 50).
#include <array>
#include <vector>

#include "engine/Registry.h"
#include "games/subtraction/SubtractionPaths.h"

namespace zb {

class Mate301 : public eng::Behaviour {
 public:
  eng::AudioClip blop, win, sbagliato;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6, effettoStelle;
  eng::Ref<eng::Object> corniceOperazioni;
  eng::Ref<eng::Object> primoNumero, segno, secondoNumero, uguale, risultato;
  eng::Ref<eng::Button> giustoButton, sbagliatoButton;
  eng::Ref<eng::Object> obloAstronave, scarponeTuta;
  std::vector<eng::Picture> numeri;

  std::vector<int> primoValore, secondoValore;
  int nLivelloGioco = 0;
  int livelloFinito = 0;
  int errori = 0;
  int contatoreStelle = 0;
  bool finito = false;
  int nMax = 20;
  int x = 21;  ///< exclusive upper bound of the shown result's draw
  int r1 = 0;
  int v1 = 0, v2 = 0;
  bool esatto = false;
  /// Round types, drawn without refill: below 4 a true round, 4 to 7 a false one.
  std::vector<int> veroFalso;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ControlloLivelloFinito();
  void CalcoloErrori();
  void ControlloPresenzaOggetto();
  void DisattivaButton();
  void Ricomincia();
  void DeterminaR1();
  void DeterminaVeroFalso();
  void DeterminaOperazioneVera();
  void DeterminaOperazioneFalsa();
  void AzzeraStelle();

  void MostraCorniceOperazioni();
  void VisualizzaPrimoNumero();
  void VisualizzaSegno();
  void VisualizzaSecondoNumero();
  void VisualizzaUguale();
  void VisualizzaRisultato();
  void VisualizzaOpzioni();

  void Giusto();
  void Sbagliato();
  void AttivaEffetti();
  void Ripartenza();
  void HomeButton();

  const SubtractionServed& Servito() const;
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }

 private:
  void RispostaSbagliata(const eng::Ref<eng::Button>& premuto);
  void Rivela(const eng::Ref<eng::Object>& pezzo, const char* prossimo);
};

}  // namespace zb
