/*
 * Declares the controller with its scene bindings and the state of the current round side by side.
 * The drawing methods fill the numbers, positions and flags in turn, and the answer handlers read
 * them, so these fields stay valid from one Gioca to the next.
 */
#pragma once
// "Mate0.1": a row of four consecutive numbers with one missing; the child taps the one of
// three children who carries the missing number.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate01 : public eng::Behaviour {
 public:
  // Set by the first instance to awake while none is registered; a later one does not replace it.
  static eng::Ref<Mate01> current;
  eng::AudioClip esatto, errato, blip;
  eng::Ref<eng::Animator> spostamentoBambini;
  std::vector<eng::Picture> elencoBambini;
  std::vector<eng::Picture> elencoNumeriBianchi;
  std::vector<eng::Picture> elencoNumeriColorati;
  eng::Picture interrogativo;
  // Numbers outside the row, from which the wrong answers are drawn; empty again once they are
  // chosen.
  std::vector<int> numerazione;
  std::vector<int> posizione;
  eng::Ref<eng::Object> bambino1, bambino2, bambino3;
  eng::Ref<eng::Object> numeroBambino1, numeroBambino2, numeroBambino3;
  eng::Ref<eng::Object> numero1, numero2, numero3, numero4;
  // Four consecutive numbers, r1 the lowest, in the order of numero1 to numero4.
  int r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  // Answer code carried by each child: 0 for the right number, 1 and 2 for the wrong ones.
  int p1 = 0, p2 = 0, p3 = 0;
  int contatore = 0;
  // Exactly one is true once the answers are dealt: the child whose code is 0.
  bool b1 = false, b2 = false, b3 = false;
  bool fine = false;
  // Resting look of each child, 0 to 4; the right and wrong looks are offsets from it.
  int n1 = 0, n2 = 0, n3 = 0;
  eng::Ref<eng::Button> button1, button2, button3;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  int risultatoEsatto = 0;
  int risultatoErrato1 = 0, risultatoErrato2 = 0;
  float tempoIntervallo = 0;
  int errori = 0;
  int livelloFinito = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Gioca();
  void DisattivaButton();
  void AttivaButton();
  void DeterminaBambini();
  void DeterminaSequenza();
  void DeterminaNumeroMancante();
  void DeterminaRisultati();
  void PosizionaRisultati();
  void VisualizzaRisultato1();
  void VisualizzaRisultato2();
  void VisualizzaRisultato3();
  void VisualizzaRisultato4();
  void _AttivaButton();
  void Button1();
  void Button2();
  void Button3();
  void Giusto();
  void RiprendiMusica();
  void Next();
  void Ricomincia();
  void TornaAlSentiero();
  void HomeButton();

  static ServedPath Servito();
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  std::array<eng::Ref<eng::Object>, 4> Posti() const { return {numero1, numero2, numero3, numero4}; }
  std::array<eng::Ref<eng::Object>, 3> Bambini() const { return {bambino1, bambino2, bambino3}; }
  std::array<eng::Ref<eng::Object>, 3> NumeriBambini() const { return {numeroBambino1, numeroBambino2, numeroBambino3}; }

 private:
  void Risposta(int k);
  std::array<int, 4> Fila() const { return {r1, r2, r3, r4}; }
  std::array<int, 3> Sguardi() const { return {n1, n2, n3}; }
};

}  // namespace zb
