/*
 * Declares the scene's objects and the state of one round for a game with two sign buttons. The
 * round logic is split between this class and GiroSegno, which works on the class it is given as a
 * template argument.
 */
#pragma once
// "Mate1.1.0": find the missing sign of a sum, a difference or a comparison (counting
// path, station 4, medium). Its save also opens the addition path in the hub.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"
#include "games/counting/GiroSegno.h"

namespace zb {

// The 2 is the number of answer buttons and has to agree with the size of the array from Bottoni.
class Mate110 : public GiroSegno<Mate110, 2> {
 public:
  eng::AudioClip coppiaOk, sbagliato, win, blop;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> segno;
  eng::Ref<eng::Object> bollaVuota;
  eng::Ref<eng::Object> uguale;
  eng::Ref<eng::Object> risultato;
  eng::Ref<eng::Object> corniceMaggMin;
  eng::Ref<eng::Object> corniceOperaz;
  std::vector<eng::Picture> numeri;
  std::vector<eng::Picture> segni;
  std::vector<eng::Picture> bolleSegno;
  std::vector<int> primoValore, secondoValore;
  // The bag of round codes 0 to 5, not the results of equations; those are in r1.
  std::vector<int> risultati;
  eng::Ref<eng::Button> _button1, _button2;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6, effettoStelle;
  int contatoreStelle = 0;
  // Set by operation rounds only; a comparison leaves the previous value standing.
  int r1 = 0;
  int v1 = 0, v2 = 0;
  // 1 or 2, the button whose sign is right in this round.
  int operazione = 0;
  bool finito = false;
  int errori = 0;
  int livelloFinito = 0;

  void Awake() override;
  void Start() override;

  void AzzeraStelle();
  void Resetta();
  void Gioca();
  void LivelloMedio();
  void Operazioni();
  void Rapporti();
  void SommaLivelloMedio();
  void SottrazioneLivelloMedio();
  void Minore();
  void Maggiore();
  void MostraOperazione();
  void MostraRapporto();
  void VerificaStelle();
  void FineGioco();
  void HomeButton();

  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  std::array<eng::Ref<eng::Button>, 2> Bottoni() const { return {_button1, _button2}; }
};

}  // namespace zb
