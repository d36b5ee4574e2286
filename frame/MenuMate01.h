/*
 * Gives the shared map logic of MapFrame the names this scene uses. The short methods forward to
 * the base: Start calls the ones that set up the screen, while walk routines and replay buttons
 * meet in CaricaStazione with the same station index. The public references are filled through the
 * registration in the source file, and the plain integers start at 0.
 */
#pragma once
// The counting path's map: a child walks from station to station; the cannon at the end.
#include <string>
#include <vector>

#include "frame/MapFrame.h"

namespace zb {

class MenuMate01 : public MapFrame {
 public:
  MenuMate01();
  void Start() override;

  void ControlloBambinoAttivo() { ControlloStato(); }
  void DisattivaBambini() { NascondiCamminatori(); }
  // Icons and background are set together here, so Start has to call LeggiChiavi first for the
  // level to be known.
  void DeterminaPulsanti() { DeterminaIcone(); DeterminaSfondoDaLivello(); }
  void DeterminaLinguaGioco() { ImpostaTesti(); }
  void ControlloLivelloFinito() { ImpostaReplay(); }

  // Walk routines.
  void Bambino1() { CaricaStazione(0); }
  // Station indices count from 0, so the number in the name is one higher than the argument.
  void Bambino2() { CaricaStazione(1); }
  void Bambino3() { CaricaStazione(2); }
  void Bambino4() { CaricaStazione(3); }
  // Replay buttons.
  void FioriButton() { CaricaStazione(0); }
  void InterrogativoButton() { CaricaStazione(1); }
  void BambiniButton() { CaricaStazione(2); }
  void PersoneButton() { CaricaStazione(3); }

  eng::AudioClip win;
  eng::AudioClip livelloBonus;
  eng::Ref<eng::SpriteRenderer> sfondo;
  std::vector<eng::Picture> sfondi;
  eng::Ref<eng::Object> livelloCompletatoPanel;
  eng::Ref<eng::Text> complimenti, livello, completato, erroriText;
  eng::Ref<eng::Text> nErrori;
  // In this class the underscore marks the animator and the plain name the object; the astronaut
  // maps do it the other way round.
  eng::Ref<eng::Animator> _bambino1;
  eng::Ref<eng::Object> bambino1;
  eng::Ref<eng::Animator> _bambino2;
  eng::Ref<eng::Object> bambino2;
  eng::Ref<eng::Animator> _bambino3;
  eng::Ref<eng::Object> bambino3;
  eng::Ref<eng::Animator> _bambino4;
  eng::Ref<eng::Object> bambino4;
  eng::Ref<eng::Object> bambino5;
  eng::Ref<eng::Animator> _cannone;
  eng::Ref<eng::Button> buttonAvanti;
  eng::Ref<eng::Animator> _buttonAvanti;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> cannoneCompleto;
  eng::Ref<eng::Button> fioriButton;
  eng::Ref<eng::Object> fioriImage;
  eng::Ref<eng::Button> interrogativoButton;
  eng::Ref<eng::Object> interrogativoImage;
  eng::Ref<eng::Button> bambiniButton;
  eng::Ref<eng::Object> bambiniImage;
  eng::Ref<eng::Button> personeButton;
  eng::Ref<eng::Object> personeImage;
  std::vector<eng::Picture> elencoPulsanti;
  // Working copy of the saved step, handed to the base by address in Collega. It can differ from
  // the key: after station 3 it is 6 while the key stays 5.
  int nSequenza0 = 0;
  int nLivelloGioco = 0;
  int livelloFinito = 0;
  int linguaGioco = 0;
  int errori = 0;

 protected:
  PartiMappa Collega() override;
};

}  // namespace zb
