#pragma once
// The hub: four path buttons, opened as far as the progress allows and dressed by the
// difficulty; entering it ends the story music and brings the arithmetic music back.
#include <vector>

#include "engine/Registry.h"

namespace zb {

class MenuMate : public eng::Behaviour {
 public:
  static eng::Ref<MenuMate> current;

  int nLivelloCompletamento = 0;
  int nLivelloGioco = 0;
  std::vector<eng::Picture> immagineButton;
  eng::Ref<eng::Button> buttonContare;
  eng::Ref<eng::Button> buttonSomma;
  eng::Ref<eng::Button> buttonSotrazione;
  eng::Ref<eng::Button> buttonEntrambe;
  eng::Ref<eng::Animator> animazioneContare;
  eng::Ref<eng::Animator> animazioneSomma;
  eng::Ref<eng::Animator> animazioneSottrazione;
  eng::Ref<eng::Animator> animazioneEntrambe;

  /// Pictures used by the difficulty table (entries 0 to 6).
  static constexpr std::size_t kImmagini = 7;

  void Awake() override;
  void Start() override;

  /// Sets the four button pictures from `nLivelloGioco`.
  void ControlloLivelloGioco();
  /// Opens the path buttons and starts the hint on the newest open path.
  void ControlloStatoGioco();

  // Button handlers.
  void Mate1();
  void Mate2();
  void Mate3();
  void Mate4();
  void Home();
};

}  // namespace zb
