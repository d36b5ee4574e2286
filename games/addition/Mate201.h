#pragma once
// "Mate2.0.1": a whole sum a + b = r is shown piece by piece and the child presses true or
// false. Station 1 of the addition path at medium (numbers to 20) and of the counting path
// at hard (numbers to 50).
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate201 : public eng::Behaviour {
 public:
  int v1 = 0, v2 = 0;
  int r1 = 0;
  bool esatto = false;
  int nLivelloGioco = 0;
  int contatoreStelle = 0;
  std::vector<eng::Picture> elencoNumeri;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> RisultatoNumero;
  eng::Ref<eng::Object> segno;
  eng::Ref<eng::Object> uguale;
  eng::Ref<eng::Button> giustoButton;
  eng::Ref<eng::Button> sbagliatoButton;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> oggetto;
  eng::AudioClip win, sbagliato, blop;
  std::vector<int> primoValore, secondoValore;
  std::vector<int> veroFalso;
  int livelloFinito = 0;
  int x = 0;
  int nMax = 0;
  bool finito = false;
  int errori = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void CalcoloErrori();
  void ControlloPresenzaOggetto();
  void EliminaOperazione();
  void Gioca();
  void AzzeraStelle();
  void DeterminaR1();
  void DeterminaVeroFalso();
  void DeterminaOperazioneVera();
  void DeterminaOperazioneFalsa();
  void VisualizzaOperazione();
  void PosizionaNumeri();
  // reveal chain
  void VisualizzaPrimoNumero();
  void VisualizzaSegno();
  void VisualizzaSecondoNumero();
  void VisualizzaUguale();
  void VisualizzaRisultato();
  void VisualizzaOpzioni();
  // answers
  void Giusto();
  void Sbagliato();
  void AttivaEffetti();
  void Ripartenza();
  void RitornaAlSentiero();
  void HomeButton();

  /// The path this visit serves (from the difficulty read at scene start).
  ServedPath Servito() const;
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }

 private:
  void Risposta(const eng::Ref<eng::Button>& premuto, bool giusta);
  void Addendi(int totale, int primoIndice);
};

}  // namespace zb
