/*
 * Declares the scene's objects and round state for a game with three sign buttons. Each round
 * draws its kind, shows the equation without its sign and lets GiroSegno handle the buttons, the
 * answers and the stars.
 */
#pragma once
// "Mate1.1.1": find the missing sign (plus, minus or times) of an operation up to 50
// (subtraction path, station 1, hard). The path's error tally starts afresh here.
#include <array>
#include <vector>

#include "engine/Registry.h"
#include "games/counting/GiroSegno.h"

namespace zb {

class Mate111 : public GiroSegno<Mate111, 3> {
 public:
  // Awake fills this only while it is empty, so an instance already held is kept.
  static eng::Ref<Mate111> current;
  eng::AudioClip sbagliato, win, blop, coppiaOk;
  eng::Ref<eng::Object> corniceOperazione;
  eng::Ref<eng::Object> oblo;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> segno;
  eng::Ref<eng::Object> bollaVuota;
  eng::Ref<eng::Object> uguale;
  eng::Ref<eng::Object> risultato;
  std::vector<eng::Picture> numeri;
  std::vector<eng::Picture> segni;
  std::vector<int> primoValore, secondoValore;
  eng::Ref<eng::Button> _button1, _button2, _button3;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6, effettoStelle;
  int contatoreStelle = 0;
  int r1 = 0;
  int v1 = 0, v2 = 0;
  // 1 for a sum, 2 for a difference, 3 for a product.
  int operazione = 0;
  bool finito = false;
  int errori = 0;
  // Read in Start; when Replay accepts it, the end of the game writes neither the tally nor the
  // marker.
  int nFineLivello = 0;

  void Awake() override;
  void Start() override;

  void Resetta();
  void ControlloPresenzaOggetto();
  void Gioca();
  void Operazioni();
  void Somma();
  void Sottrazione();
  void Moltiplicazione();
  void MostraOperazione();
  void VerificaStelle();
  void RitornaAlMenu();
  void HomeButton();

  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  std::array<eng::Ref<eng::Button>, 3> Bottoni() const { return {_button1, _button2, _button3}; }
};

}  // namespace zb
