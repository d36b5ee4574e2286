#pragma once
// "Mate3.2": the addition crossword. A 3 x 3 grid whose rows and columns read a + b = c has
// four empty cells; the child drags the four number tiles onto them. Station 3 of the
// addition path below hard (sums to 20) and of the counting path at hard (sums to 50).
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"
#include "games/subtraction/GiroCruciverba.h"

namespace zb {

class Mate32 : public GiroCruciverba<Mate32, 4> {
 public:
  static eng::Ref<Mate32> current;
  eng::AudioClip win, blop;
  std::vector<eng::Picture> numeri;  ///< entry v shows v
  eng::Ref<eng::Object> riquadro;    ///< the grid
  std::array<int, 9> q{};            ///< q1 q3 q5 q11 q13 q15 q21 q23 q25, in reading order
  std::vector<int> pos;              ///< the slot indexes, shuffled every round
  std::vector<int> numeroCruciverba;  ///< the scheme numbers not yet played in this visit
  std::array<eng::Ref<eng::Object>, 6> stella;
  std::array<eng::Ref<eng::Object>, 9> numero;   ///< numero1 ... numero25, in reading order
  std::array<eng::Ref<eng::Object>, 9> numero0;  ///< the boxes numero01 ... numero025
  eng::Picture quadrettoTrasparente, quadrettoBianco;
  std::array<eng::Ref<eng::Object>, 4> NQuadrato;  ///< the number tile k carries
  std::array<eng::Ref<eng::Object>, 4> quadrato;   ///< the tile objects
  std::array<eng::Ref<eng::Object>, 4> fantasma;   ///< drop slot k: the k-th empty cell
  std::array<eng::Ref<eng::Object>, 4> fantasma0;  ///< tile target k: where tile k belongs
  int n = 0;                                       ///< the current scheme number
  std::array<int, 4> p{};                          ///< p1 ... p4: tile k's slot index
  std::array<int, 4> x{};                          ///< x1 ... x4: the empty cells' values
  float a = 0, b = 0, c = 0;                       ///< the column x values
  float d = 0, e = 0, f = 0;                       ///< the row y values
  eng::Ref<eng::Object> effettoStelle;
  eng::Ref<eng::Object> oggetto;
  int contatore = 0;  ///< tiles placed in this round
  int contatoreStelle = 0;
  bool finito = false;
  int nLivelloGioco = 0;
  int livelloFinito = 0;
  int errori = 0;

  void Awake() override;
  void Start() override;

  void CalcoloErrori();
  void ControlloPresenzaOggetto();
  void AzzeraRiquadri();
  void LanciaSchemaLivello();
  void SchemaMedio();
  void SchemaDifficile();
  void TogliNumeri();
  void Riavvia();
  // the tiles' reveal steps and the end check (the shared steps are GiroCruciverba's)
  template <int K>
  void MostraQuadrato();  ///< the routines Mostra1 ... Mostra4
  void Verifica();

  /// The path this visit serves (from the difficulty read at scene start).
  ServedPath Servito() const;
  /// The world position of cell `numero` (1, 3, 5, 11, ...), from a ... f.
  eng::Vec2 PosizioneCella(int numeroCella) const;
};

}  // namespace zb
