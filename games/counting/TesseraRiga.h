#pragma once
// The code both five-tile answer rows run ("Mate0.2" and "Mate0.2.1"): tiles `risultato`1..5
// rest in a row at the bottom, are dragged onto their game's slots and go home after a drop.
#include <array>
#include <span>

#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

/// A tile of the row; the member number picks its own object and home, the family its slots
/// and what a drop on them does.
class TesseraRiga : public eng::Behaviour {
 public:
  float deltaX = 0, deltaY = 0;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3, risultato4, risultato5;
  /// The slot (from 1) this tile belongs in this round; 0 when none.
  int posizioneCorretta = 0;

  void Start() override;
  void Update() override;
  /// Home position, the other tiles' colliders on, resting sorting order.
  void TornaPosizioneIniziale();

  int Numero() const { return numero_; }
  eng::Vec2 Casa() const;

  static const DragConfig kDrag;
  /// Binds the row's fields under their names, for every member class of both families.
  static void Descrivi(eng::ClassDef<TesseraRiga>& c);

 protected:
  TesseraRiga(int numero, std::span<const DropTarget> caselle) : numero_(numero), caselle_(caselle) {}
  /// Tells the game of a drop on slot `casella` (from 1), `giusta` when it is this tile's;
  /// true when the tile is used up and leaves the row.
  virtual bool Posata(int casella, bool giusta) = 0;

 private:
  eng::Object* Own() const;
  std::array<eng::Ref<eng::Object>, 5> Famiglia() const {
    return {risultato1, risultato2, risultato3, risultato4, risultato5};
  }
  int numero_;
  std::span<const DropTarget> caselle_;
};

}  // namespace zb
