#pragma once
// "Mate3.0": drag as many bees into the hive as the subtrahend, then press the difference.
// Until the game has once been won, the visit opens with a guided round of 2 - 1.
#include <array>
#include <vector>

#include "engine/Registry.h"

namespace zb {

class Mate3GameManager : public eng::Behaviour {
 public:
  static eng::Ref<Mate3GameManager> current;
  eng::AudioClip blop;
  eng::Ref<eng::Object> freccia;
  eng::Ref<eng::Animator> _touch;
  eng::Ref<eng::Animator> _touch2;
  std::vector<int> elencoRisultati;
  // The nine pair lists (operazione1PrimoNV ... operazione9SeconNV) are a constant table.
  std::vector<eng::Picture> immagineNumeri;
  std::vector<int> posizione;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> Risultat1, Risultat2, Risultat3;
  eng::Ref<eng::Object> corniceOperazioni;
  eng::Ref<eng::Object> ape1, ape2, ape3, ape4, ape5, ape6, ape7, ape8, ape9, ape10;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  eng::Ref<eng::Object> alveare;
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Animator> _alveare;
  int v1 = 0, v2 = 0;
  int r1 = 0, r2 = 0, r3 = 0;
  int p1 = 0, p2 = 0, p3 = 0;
  int contatore = 0;
  bool b1 = false, b2 = false, b3 = false;
  eng::AudioClip win, sbagliato;
  int contatoreApi = 0;
  bool maxApi = false;
  int livelloFinito = 0;
  bool demo = false;
  eng::Ref<eng::Button> button1, button2, button3;
  eng::Ref<eng::Object> cornice1, cornice2, cornice3;
  eng::Ref<eng::Object> oggetto;
  int errori = 0;
  int demoMode = 0;
  /// The demonstration's close control: shown only while that round runs.
  eng::Ref<eng::Button> chiudi;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Handlers.
  void Button1();
  void Button2();
  void Button3();
  void HomeButton();
  void ChiudiTutorial();

  /// A bee has landed: the hive's animation, reset 0.6 s later.
  void AnimazioneAlveare();

  // Steps.
  void ControlloPresenzaOggetto();
  void DisattivaStelle();
  void DisattivaButton();
  void DisattivaApi();
  void ScegliRisultato();
  void DeterminaOperazione();
  void RisultatiFalsi();
  void PosizionaRisult();
  void PosizionamentoRisultati();
  void ApiDiPartenza();
  void PosizioneApi();
  void AbilitaButton();
  void Esatto();
  void Ricomincia();
  void Demo();

  // Timed routines.
  void MostraCorniceOperazioni();
  void MostraPrimoButton();
  void MostraSecondoButton();
  void MostraTerzoButton();
  void AvviaAnimazioneMano();
  void RipartiSuono();
  void RipartiGioco();
  void RipristinaAlveare();
  void TornaAlSentiero();
  void AvviaTutorial();
  void AvviaTouch();

  std::array<eng::Ref<eng::Object>, 10> Api() const {
    return {ape1, ape2, ape3, ape4, ape5, ape6, ape7, ape8, ape9, ape10};
  }
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }

 private:
  void Turno();
  void RisultatiAlleDimensioni();
  void Risposta(int k);
  bool sestaStella_ = false;  // the latch behind the end of the game
};

}  // namespace zb
