#pragma once
// The mixed path's map: a spaceship flies to the three shooting games; the final panel
// adds up the errors of all four paths.
#include <string>
#include <vector>

#include "frame/MapFrame.h"

namespace zb {

class MenuMate31 : public MapFrame {
 public:
  MenuMate31();
  void Start() override;

  void ControlloAstronautaAttivo() { ControlloStato(); }
  void DisattivaAstronavi() { NascondiCamminatori(); }
  void DeterminaLinguaGioco() { ImpostaTestiFinali(); }
  void ControlloLivelloFinito() { ImpostaReplay(); }
  /// The final panel, at once: this path's errors and the total of all four.
  void LivelloCompletato() override;

  // Walk routines: stations 2 and 3 are reached through their story scenes.
  void Astronave30() { CaricaStazione(0); }
  void Astronave31() { CaricaStazione(1); }
  void Astronave32() { CaricaStazione(2); }
  // Replay buttons go straight to the games.
  void DischiButton() { LoadScene("Mate4.0"); }
  void AsteroidiButton() { LoadScene("Mate4.1"); }
  void AlieniButton() { LoadScene("Mate4.2"); }

  eng::AudioClip livelloBonus;
  eng::Ref<eng::Text> complimenti, livello, completato, erroriText, totaleErroriText;
  eng::Ref<eng::Text> nErrori;
  eng::Ref<eng::Text> nTotaleErrori;
  eng::Ref<eng::Object> livelloCompletatoPanel;
  eng::Ref<eng::Animator> astronave30;
  eng::Ref<eng::Object> _astronave30;
  eng::Ref<eng::Animator> astronave31;
  eng::Ref<eng::Object> _astronave31;
  eng::Ref<eng::Animator> astronave32;
  eng::Ref<eng::Object> _astronave32;
  eng::Ref<eng::Object> _astronave33;
  eng::Ref<eng::Object> ButtonAvanti;
  std::vector<eng::Picture> pulsantePlay;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> _asteroidiImage, _dischiImage, _alieniImage;
  eng::Ref<eng::Button> _asteroidi, _dischi, _alieni;
  int nSequenza3 = 0;
  int livelloFinito = 0;
  int linguaGioco = 0;
  int errori = 0;
  int e1 = 0, e2 = 0, e3 = 0;
  int somma = 0;

 protected:
  PartiMappa Collega() override;
};

}  // namespace zb
