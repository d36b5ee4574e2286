/*
 * Declares one scene script that serves both comparison rounds and multiplication rounds. The
 * references, clips and counters of the two kinds sit side by side in one object, and the three
 * buttons are members common to the class. Pictures and saved outcomes are kept in vectors, while
 * plain ints and flags, which start at zero or false, carry the state of a round.
 */
#pragma once
// "Mate0.1.1": compare two numbers below hard, pick the product of a multiplication at hard.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate011 : public eng::Behaviour {
 public:
  eng::AudioClip coppiaOk, sbagliato, win, blop;
  eng::Ref<eng::Object> corniceMaagMin;
  eng::Ref<eng::Object> corpo;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> segno;
  eng::Ref<eng::Object> bollaVuota;
  eng::Ref<eng::Object> corniceMoltiplicazione;
  eng::Ref<eng::Object> moltiplicazionePrimoNumero, moltiplicazioneSecondoNumero;
  eng::Ref<eng::Object> segnoPer, uguale;
  eng::Ref<eng::Object> risultato;
  eng::Ref<eng::Object> numero1, numero2, numero3;
  eng::Ref<eng::Object> bolla1, bolla2, bolla3;
  // White with a fourth component (alpha) of 0: a picture tinted with it can't be seen, and it
  // shows its own colours again once alpha goes back to 1.
  eng::Color trasparente{1, 1, 1, 0};
  std::vector<eng::Picture> numeri;
  std::vector<eng::Picture> segni;
  eng::Ref<eng::Button> _button1, _button2, _button3;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6, effettoStelle;
  int contatoreStelle = 0;
  std::vector<int> posizione;
  int v1 = 0, v2 = 0;
  int xv1 = 0, xv2 = 0;
  int r = 0;
  int r1 = 0, r2 = 0;
  int p1 = 0, p2 = 0, p3 = 0;
  bool b1 = false, b2 = false, b3 = false;
  int operazione = 0;
  int livelloFinito = 0;
  bool finito = false;
  std::vector<int> esitiRapporti1;
  int errori = 0;
  int nLivelloGioco = 0;
  std::vector<int> risultati;
  // The factor table is the shared constant one (TabellaFattori30), not per-visit lists.

  void Awake() override;
  void Start() override;

  void CalcoloLivelloFinito();
  void CalcoloErrori();
  void ControlloPresenzaOggetto();
  void AzzeraStelle();
  void Resetta();
  void Gioca();
  void Rapporti();
  void Minore();
  void Maggiore();
  void Uguale();
  void Moltiplicazioni();
  void DeterminaMoltiplicandoMoltiplicatore();
  void DeterminaRisultatiErrati();
  void PosizionaRisultati();
  void MostraRapporto();
  void MostraOperazione();
  void MostraPrimoButton();
  void MostraSecondoButton();
  void MostraTerzoButton();
  void Button1();
  void Button2();
  void Button3();
  void Esatto();
  void Sbagliato();
  void Esatto2();
  void Riavvia();
  void VerificaStelle();
  void RitornaAlSentiero();
  void HomeButton();

  /// The path this visit serves (from the difficulty read at scene start).
  ServedPath Servito() const;
  // Built by value on each call, so index 0 is stella1 and index 5 is stella6; assigning to an
  // element of the result does not rebind the member.
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }

 private:
  bool Difficile() const;
  // The verdict arrives in giusta, so the answer must have been judged before this is called.
  void Risposta(const eng::Ref<eng::Button>& pressed, bool giusta);
  void MostraRapportoComeSegno(int indiceSegno);
};

}  // namespace zb
