#pragma once
// The main menu: title card on the first entry of a run, then new game, continue,
// difficulty and credits, a language panel and a difficulty panel.
#include <vector>

#include "engine/Registry.h"

namespace zb {

class MenuManager : public eng::Behaviour {
 public:
  static eng::Ref<MenuManager> current;

  int linguaGioco = 0;
  int nInizio = 0;
  int nLivelloGioco = 0;
  eng::Ref<eng::Text> titoloText;
  eng::Ref<eng::Text> nuovaPartita;
  eng::Ref<eng::Text> continuaPartita;
  eng::Ref<eng::Text> menuOpzioni;
  eng::Ref<eng::Text> esci;
  eng::Ref<eng::Button> _nuovaPartita;
  eng::Ref<eng::Button> _continuaPartita;
  eng::Ref<eng::Button> _menuOpzioni;
  eng::Ref<eng::Button> _esci;
  eng::Ref<eng::Button> bandieraButton;
  eng::Ref<eng::Button> facileButton;
  eng::Ref<eng::Button> medioButton;
  eng::Ref<eng::Button> difficileButton;
  eng::Ref<eng::Text> easy;
  eng::Ref<eng::Text> medium;
  eng::Ref<eng::Text> hard;
  eng::Ref<eng::Object> panelloLingue;
  eng::Ref<eng::Object> panelloLivello;
  std::vector<eng::Picture> bandiere;
  int nLiberaTutto = 0;

  void Awake() override;
  void Start() override;

  /// Sets the labels and the flag from `linguaGioco`; nothing for an unknown language.
  void LinguaTitolo();
  /// Timed: hides the title card and shows the main buttons and labels.
  void ScompareTitolo();
  /// The progress reset: clears every path's keys, keeps language, difficulty and flags.
  void EliminaPleyerPrefs();
  /// Shows which difficulty is in use by the sizes of the three buttons.
  void ControlloButtonAttivo();

  // Button handlers.
  void NuovaPartita();
  void ContinuaPartita();
  void MenuOpzioni();
  void SceltaLingua();
  void LinguaInglese();
  void LinguaSpagnolo();
  void LinguaFrancese();
  void LinguaTedesco();
  void LinguaItaliano();
  void LinguaPortoghese();
  void LinguaRussa();
  void LinguaSvedese();
  void LinguaCinese();
  void LinguaGiapponese();
  void LivelloFacile();
  void LivelloMedio();
  void LivelloDifficile();
  void Riconoscimenti();
  void EsciButton();

 private:
  void MostraMenu();
  void ScegliLingua(int n);
  void ScegliLivello(int d, bool resetWhenCurrent);
};

}  // namespace zb
