/*
 * Names the scene objects of the addition map and forwards its methods to MapFrame. Start uses the
 * set-up methods, and the walk routines and replay buttons both end in CaricaStazione with an
 * index from 0 to 3. A suit piece is spread over several fields, which Collega brings back
 * together by bit position.
 */
#pragma once
// The addition path's map: an astronaut earns the space suit piece by piece.
#include <string>
#include <vector>

#include "frame/MapFrame.h"

namespace zb {

class MenuMate11 : public MapFrame {
 public:
  MenuMate11();
  void Start() override;

  void ControlloAstronautaAttivo() { ControlloStato(); }
  void DisattivaAstronauti() { NascondiCamminatori(); }
  // Sets the background as well as the icons, so there is no separate background call in Start.
  void DeterminaPulsanti() { DeterminaIcone(); DeterminaSfondoDaLivello(); }
  void DeterminaLinguaGioco() { ImpostaTesti(); }
  void ControlloLivelloFinito() { ImpostaReplay(); }
  /// Starts the path again at station 1; the finished flag and the tally stay.
  void RicominciaLivello();

  // Walk routines.
  void Astronauta() { CaricaStazione(0); }
  // The number in the routine name equals the station index here, with the unnumbered Astronauta
  // as station 0.
  void Astronauta1() { CaricaStazione(1); }
  void Astronauta2() { CaricaStazione(2); }
  void Astronauta3() { CaricaStazione(3); }
  // Replay buttons.
  void PesciButton() { CaricaStazione(0); }
  void RaneButton() { CaricaStazione(1); }
  void CruciverbaButton() { CaricaStazione(2); }
  void CactusButton() { CaricaStazione(3); }

  eng::Ref<eng::Object> _pesciImage, _raneImage, _cruciImage, _cactusImage;
  eng::Ref<eng::SpriteRenderer> sfondo;
  std::vector<eng::Picture> sfondi;
  eng::Ref<eng::Text> complimenti, livello, completato;
  eng::Ref<eng::Text> erroriText;
  eng::Ref<eng::Text> nErrori;
  eng::Ref<eng::Button> _rane, _pesci, _cactus, _cruci;
  eng::Ref<eng::Animator> astronauta;
  // The underscore name is the object to show or hide; the plain name is the animator that
  // receives the trigger.
  eng::Ref<eng::Object> _astronauta;
  eng::Ref<eng::Animator> astronauta1;
  eng::Ref<eng::Object> _astronauta1;
  eng::Ref<eng::Animator> astronauta2;
  eng::Ref<eng::Object> _astronauta2;
  eng::Ref<eng::Animator> astronauta3;
  eng::Ref<eng::Object> _astronauta3;
  // The last place, used by row 7. It has no animator because no walk leaves from it.
  eng::Ref<eng::Object> _astronauta4;
  eng::Ref<eng::Animator> scarponi;
  // The first object is the animated piece, the OK one the piece already earned; the table
  // switches them through separate masks.
  eng::Ref<eng::Object> _scarponi, _scarponiOK;
  // Declared left before right, while the bits run right before left; Collega puts them into bit
  // order.
  eng::Ref<eng::Animator> guantoSN, guantoDX;
  eng::Ref<eng::Object> _guantoSN, _guantoDX;
  eng::Ref<eng::Object> _guantoSnOk, _guantoDxOk;
  eng::Ref<eng::Animator> casco;
  eng::Ref<eng::Object> _casco, _cascoOk;
  eng::Ref<eng::Animator> tuta;
  eng::Ref<eng::Object> _tuta, _tutaOk;
  eng::Ref<eng::Animator> buttonAvanti;
  // Differs from the animator buttonAvanti only in the case of its first letter, so mixing them up
  // is easy; this one is the object.
  eng::Ref<eng::Object> ButtonAvanti;
  eng::Ref<eng::Object> effettoStelle;
  eng::AudioClip win;
  int livelloFinito = 0;
  int linguaGioco = 0;
  eng::AudioClip livelloBonus;
  eng::Ref<eng::Object> livelloCompletatoPanel;
  std::vector<eng::Picture> elencoPulsanti;
  int errori = 0;
  // Copy of the step saved under key::sequenza; the base reaches it through the pointer set in
  // Collega.
  int nSequenza = 0;
  int nLivelloGioco = 0;

 protected:
  PartiMappa Collega() override;
};

}  // namespace zb
