/*
 * Shows the four path buttons according to two stored numbers. Start reads the difficulty, which
 * selects the buttons' pictures, and livelloCompletamento, which decides the buttons that can be
 * pressed and the one that is animated as a hint. The path maps raise that second number at their
 * end visit, so returning here opens the next path.
 */
#include "frame/MenuMate.h"

#include <array>

#include "common/Progress.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

// The trigger name declared for each animator must match the one Hint fires.
ZB_SCRIPT(MenuMate, c) {
  c.Field(ZB_MEMBER(immagineButton), eng::AsPicture{}, eng::Required)
      .Length("immagineButton", MenuMate::kImmagini)
      .Field(ZB_MEMBER(buttonContare))
      .Field(ZB_MEMBER(buttonSomma))
      .Field(ZB_MEMBER(buttonSotrazione))
      .Field(ZB_MEMBER(buttonEntrambe))
      .Field(ZB_MEMBER(animazioneContare))
      .Field(ZB_MEMBER(animazioneSomma))
      .Field(ZB_MEMBER(animazioneSottrazione))
      .Field(ZB_MEMBER(animazioneEntrambe))
      .Triggers("animazioneContare", {"avviaAnimazione"})
      .Triggers("animazioneSomma", {"avviaAnimazione"})
      .Triggers("animazioneSottrazione", {"avviaAnimazione"})
      .Triggers("animazioneEntrambe", {"avviaAnimazione"})
      .Handler("Mate1", &MenuMate::Mate1)
      .Handler("Mate2", &MenuMate::Mate2)
      .Handler("Mate3", &MenuMate::Mate3)
      .Handler("Mate4", &MenuMate::Mate4)
      .Handler("Home", &MenuMate::Home);
}

namespace {

// Picture index per button (counting, addition, subtraction, mixed), by difficulty.
constexpr std::array<std::array<std::size_t, 4>, 3> kImmaginiPerLivello{{
    {0, 5, 6, 3},  // easy, also never chosen
    {1, 5, 6, 3},  // medium
    {5, 6, 2, 4},  // hard
}};

void SetPicture(const eng::Ref<eng::Button>& button, const eng::Picture& picture) {
  if (auto* b = button.get()) b->picture = picture;
}

void SetUsable(const eng::Ref<eng::Button>& button, bool usable) {
  if (auto* b = button.get()) b->interactable = usable;
}

void Hint(const eng::Ref<eng::Animator>& animation) {
  if (auto* a = animation.get()) a->SetTrigger("avviaAnimazione");
}

}  // namespace

eng::Ref<MenuMate> MenuMate::current;

void MenuMate::Awake() {
  if (!current) current = SelfAs<MenuMate>();
}

// The story player, if there is one, is dismissed before the arithmetic music resumes. Both fields
// must be read before the two Controllo methods, which work from them alone.
void MenuMate::Start() {
  if (auto story = AudioManager::Instance()) story.get()->Distruggi();
  ResumeArithmeticMusic();
  nLivelloCompletamento = Prefs().GetInt(key::livelloCompletamento);
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  ControlloLivelloGioco();
  ControlloStatoGioco();
}

void MenuMate::ControlloLivelloGioco() {
  // The scene's list is checked at load; this guards a list changed afterwards.
  if (immagineButton.size() < kImmagini) {
    Log("immagineButton: Out of Range");
    return;
  }
  // The Difficulty value is the row index, so the table rows must follow the order of that enum.
  // On hard the row is 5, 6, 2, 4, so subtraction gets picture 2.
  const auto& row = kImmaginiPerLivello[static_cast<std::size_t>(DifficultyOf(nLivelloGioco))];
  SetPicture(buttonContare, immagineButton[row[0]]);
  SetPicture(buttonSomma, immagineButton[row[1]]);
  SetPicture(buttonSotrazione, immagineButton[row[2]]);
  SetPicture(buttonEntrambe, immagineButton[row[3]]);
}

void MenuMate::ControlloStatoGioco() {
  // The counting path is always open; its button is never touched.
  const int aperti = nLivelloCompletamento <= 1 ? 1 : nLivelloCompletamento;
  // From 6 upwards the buttons stay as the scene set them. 5, stored after path 4, is still valid
  // and opens everything.
  if (aperti >= 6) {
    Log("OutOfRange");
    return;
  }
  // Each path needs the one before it: a value of 3 enables addition and subtraction, keeps mixed
  // off and animates subtraction.
  SetUsable(buttonSomma, aperti >= 2);
  SetUsable(buttonSotrazione, aperti >= 3);
  SetUsable(buttonEntrambe, aperti >= 4);
  switch (aperti) {
    case 1: Hint(animazioneContare); break;
    case 2: Hint(animazioneSomma); break;
    case 3: Hint(animazioneSottrazione); break;
    case 4: Hint(animazioneEntrambe); break;
    default: break;  // every path open: no hint
  }
}

// Path numbers count from 1, in the same order as the buttons: counting, addition, subtraction,
// mixed.
void MenuMate::Mate1() { LoadScene(Path(1).mapScene); }
void MenuMate::Mate2() { LoadScene(Path(2).mapScene); }
void MenuMate::Mate3() { LoadScene(Path(3).mapScene); }
void MenuMate::Mate4() { LoadScene(Path(4).mapScene); }
void MenuMate::Home() { LoadScene("Menu"); }

}  // namespace zb
