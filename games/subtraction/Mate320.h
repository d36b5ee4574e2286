#pragma once
// "Mate3.2.0": the small addition crossword. Four crossing additions with numbers 0 to 10
// laid out in 17 boxes, three of them empty; the child drags the three number tiles onto
// them. Station 3 of the addition path at easy.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"
#include "games/subtraction/GiroCruciverba.h"

namespace zb {

class Mate320 : public GiroCruciverba<Mate320, 3> {
 public:
  static eng::Ref<Mate320> current;
  eng::AudioClip blop, win;
  std::array<eng::Ref<eng::Object>, 6> stella;
  eng::Ref<eng::Object> riquadro;                  ///< the grid
  std::array<eng::Ref<eng::Object>, 17> riquadri;  ///< the boxes riquadro1 ... riquadro17
  std::array<eng::Ref<eng::Object>, 9> numero;     ///< numero1 ... numero17, number-box order
  eng::Ref<eng::Object> effettoStelle;
  std::array<eng::Ref<eng::Object>, 3> fantasma;   ///< drop slots, in slot order
  std::array<eng::Ref<eng::Object>, 3> fantasma0;  ///< tile target k: where tile k belongs
  std::array<eng::Ref<eng::Object>, 3> NQuadrato;  ///< the number tile k carries
  std::array<eng::Ref<eng::Object>, 3> quadrato;   ///< the tile objects
  eng::Ref<eng::Object> oggetto;
  eng::Picture quadrettoTrasparente, quadrettoBianco;
  std::vector<int> pos;  ///< the slot indexes, shuffled every round
  int numeroSchemi = 0;
  std::array<int, 9> q{};  ///< q1 q3 q5 q7 q9 q10 q13 q14 q17
  std::vector<eng::Picture> numeri;  ///< entry v shows v
  bool finito = false;
  int nCruciverba = 1;  ///< the layout, 1 or 2
  int contatoreStelle = 0;
  int contatore = 0;  ///< tiles placed in this round
  std::array<int, 3> p{};  ///< p1 ... p3: tile k's slot index
  std::array<int, 3> x{};  ///< x1 ... x3: the empty boxes' values
  int livelloFinito = 0;
  int errori = 0;

  void Awake() override;
  void Start() override;

  void ControlloPresenzaOggetto();
  void Gioca();
  void DeterminaCruciverba();
  void SettaggioRiquadri();
  void RiempiSchema1(int schema);
  void RiempiSchema2(int schema);
  void TogliNumeri();
  void AzzeraRiquadri();
  // the tiles' reveal steps and the end check (the shared steps are GiroCruciverba's)
  template <int K>
  void MostraQuadrato();  ///< the routines Mostra1 ... Mostra3
  void Verifica();

  ServedPath Servito() const;
};

}  // namespace zb
