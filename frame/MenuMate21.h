/*
 * Names the scene objects of the subtraction map and forwards its methods to MapFrame. Background
 * and icons have separate methods here, and Start calls both. Walk routines and replay buttons
 * share the station indices 0 to 3, so a walk and its replay button lead to the same station.
 */
#pragma once
// The subtraction path's map: an astronaut earns the spaceship part by part.
#include <string>
#include <vector>

#include "frame/MapFrame.h"

namespace zb {

class MenuMate21 : public MapFrame {
 public:
  MenuMate21();
  void Start() override;

  void ControlloAstronautaAttivo() { ControlloStato(); }
  void DisattivaAstronauti() { NascondiCamminatori(); }
  void DeterminaSfondo() { DeterminaSfondoDaLivello(); }
  // Sets the icons alone; a caller that also wants the background must call DeterminaSfondo,
  // whereas the counting and addition maps join the two.
  void DeterminaPulsanti() { DeterminaIcone(); }
  void DeterminaLinguaGioco() { ImpostaTesti(); }
  void ControlloLivelloFinito() { ImpostaReplay(); }

  // Walk routines.
  void Astronauta20() { CaricaStazione(0); }
  // The last digit of the name is the station index: Astronauta21 passes 1.
  void Astronauta21() { CaricaStazione(1); }
  void Astronauta22() { CaricaStazione(2); }
  void Astronauta23() { CaricaStazione(3); }
  // Replay buttons.
  void ApiButton() { CaricaStazione(0); }
  void TrenoButton() { CaricaStazione(1); }
  void CamionButton() { CaricaStazione(2); }
  void DiamanteButton() { CaricaStazione(3); }

  eng::AudioClip win;
  eng::AudioClip livelloBonus;
  // Declared in station order, the same order in which Collega pairs these images with the buttons
  // of the next line.
  eng::Ref<eng::Object> _apiImage, _trenoImage, _camionImage, _diamanteImage;
  eng::Ref<eng::Button> _api, _treno, _camion, _diamante;
  std::vector<eng::Picture> sfondi;
  eng::Ref<eng::SpriteRenderer> sfondo;
  eng::Ref<eng::Text> complimenti, livello, completato, erroriText;
  eng::Ref<eng::Text> nErrori;
  eng::Ref<eng::Object> livelloCompletatoPanel;
  eng::Ref<eng::Animator> astronauta20;
  eng::Ref<eng::Object> _astronauta20;
  eng::Ref<eng::Animator> astronauta21;
  eng::Ref<eng::Object> _astronauta21;
  eng::Ref<eng::Animator> astronauta22;
  eng::Ref<eng::Object> _astronauta22;
  eng::Ref<eng::Animator> astronauta23;
  eng::Ref<eng::Object> _astronauta23;
  // Where the astronaut stands in row 7, after the last station. No animator belongs to it, since
  // no walk starts there.
  eng::Ref<eng::Object> _astronauta24;
  eng::Ref<eng::Animator> buttonAvanti;
  eng::Ref<eng::Object> ButtonAvanti;
  eng::Ref<eng::Object> effettoStelle;
  // The animated parts are left to their animations; only the triggers come from here.
  eng::Ref<eng::Object> _oblo, _obloOmbra;
  // Receives the reward trigger for bit 0, while _obloOmbra stands for the same part once it is
  // earned.
  eng::Ref<eng::Animator> oblo;
  eng::Ref<eng::Object> _ali, _aliOmbra;
  eng::Ref<eng::Animator> ali;
  eng::Ref<eng::Object> _corpoNave, _corpoNaveOmbra;
  eng::Ref<eng::Animator> corpoNave;
  // Has no Ombra partner, because after the nose the whole ship in _naveCompleta is shown.
  eng::Ref<eng::Object> _punta;
  eng::Ref<eng::Animator> punta;
  eng::Ref<eng::Object> _naveCompleta;
  std::vector<eng::Picture> elencoPulsanti;
  int nLivelloGioco = 0;
  int linguaGioco = 0;
  int livelloFinito = 0;
  int errori = 0;
  // Holds the step read from key::sequenza2 and is shared with the base through the pointer set in
  // Collega.
  int nSequenza2 = 0;

 protected:
  PartiMappa Collega() override;
};

}  // namespace zb
