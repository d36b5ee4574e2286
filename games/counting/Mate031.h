#pragma once
// "Mate0.3.1": below hard an equation a ? b = r whose sign the child picks (plus or
// minus); at hard a multiplication a × b = c the child calls true or false. Two children
// hold the two answers.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate031 : public eng::Behaviour {
 public:
  // Declared like the other controllers', but nothing reaches this one through it.
  static eng::Ref<Mate031> current;
  eng::Ref<eng::Animator> spostamentoBambini;
  eng::Ref<eng::Object> ala;
  std::vector<eng::Picture> elencoBambini;
  std::vector<int> elencoRisultati;
  eng::Ref<eng::Object> bambino1, bambino2;
  eng::Ref<eng::Object> segnoBambino1, segnoBambino2;
  eng::AudioClip coppiaOk, sbagliato, win, blop;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> segno;
  eng::Ref<eng::Object> uguale;
  eng::Ref<eng::Object> risultato;
  std::vector<eng::Picture> numeri;
  std::vector<eng::Picture> segni;
  std::vector<int> primoValore, secondoValore;
  std::vector<eng::Picture> segniPulsanti;
  std::vector<int> veroFalso;
  eng::Ref<eng::Button> _button1, _button2;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  eng::Ref<eng::Object> effettoStelle;
  int contatoreStelle = 0;
  int r1 = 0;
  int v1 = 0, v2 = 0;
  int operazione = 0;
  bool finito = false;
  bool giusto = false;
  int errori = 0;
  int n1 = 0, n2 = 0;
  int livelloFinito = 0;
  int nLivelloGioco = 0;
  int rf = 0;
  std::vector<int> risultati;
  // The factor table is the shared constant one (TabellaFattori30), not per-visit lists.

  void Awake() override;
  void Start() override;

  void DeterminaFinito();
  void DeterminaErrori();
  void ControlloPresenzaOggetto();
  void DisattivaButton();
  void AttivaButton();
  void DeterminaSegniPulsanti();
  void AzzeraStelle();
  void Gioca();
  void DeterminaBambini();
  void Operazioni();
  void SommaLivelloMedio();
  void SottrazioneLivelloMedio();
  void Moltiplicazione();
  void DeterminaMoltiplicandoMoltiplicatore();
  void DeterminaRisultatiErrati();
  void DeterminaVeraFalsa();
  void MostraPrimoNumero();
  void MostraSegno();
  void MostraSecondoNumero();
  void MostraUguale();
  void MostraRisultato();
  void Button1();
  void Button2();
  void Esatto();
  void Sbagliato();
  void Esatto2();
  void Riavvia();
  void Resetta();
  void VerificaStelle();
  void FineGioco();
  /// The end-of-game save under another name; no control of the scene is bound to it.
  void RitornaAlMenu();
  void HomeButton();

  ServedPath Servito() const;
  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }

 private:
  bool Difficile() const;
  /// The equation of a sign round, once a and b are drawn from the work lists.
  void MostraEquazione();
  void Risposta(int bottone, bool giusta);
};

}  // namespace zb
