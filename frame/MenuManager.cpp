/*
 * Runs the main menu from four preferences that Start copies into fields. LinguaTitolo paints the
 * labels and flag from the language field, then the menu appears at once or after the timed title
 * card. The language and difficulty handlers all pass through ScegliLingua and ScegliLivello,
 * which update both the field and its key, so the screen and the stored choice stay in step. New
 * game and some difficulty choices also clear the path progress through EliminaPleyerPrefs.
 */
#include "frame/MenuManager.h"

#include "common/Language.h"
#include "common/Progress.h"

namespace zb {

// Routines are started by name: the string "ScompareTitolo" here must stay equal to the one Start
// passes to StartRoutine.
ZB_SCRIPT(MenuManager, c) {
  c.Field(ZB_MEMBER(titoloText))
      .Field(ZB_MEMBER(nuovaPartita))
      .Field(ZB_MEMBER(continuaPartita))
      .Field(ZB_MEMBER(menuOpzioni))
      .Field(ZB_MEMBER(esci))
      .Field(ZB_MEMBER(_nuovaPartita))
      .Field(ZB_MEMBER(_continuaPartita))
      .Field(ZB_MEMBER(_menuOpzioni))
      .Field(ZB_MEMBER(_esci))
      .Field(ZB_MEMBER(bandieraButton))
      .Field(ZB_MEMBER(facileButton))
      .Field(ZB_MEMBER(medioButton))
      .Field(ZB_MEMBER(difficileButton))
      .Field(ZB_MEMBER(easy))
      .Field(ZB_MEMBER(medium))
      .Field(ZB_MEMBER(hard))
      .Field(ZB_MEMBER(panelloLingue))
      .Field(ZB_MEMBER(panelloLivello))
      // A list shorter than the languages is played as it is: the flag past its end stays.
      .Field(ZB_MEMBER(bandiere), eng::AsPicture{}, eng::Required)
      .Routine("ScompareTitolo", 8.5, &MenuManager::ScompareTitolo)
      .Handler("NuovaPartita", &MenuManager::NuovaPartita)
      .Handler("ContinuaPartita", &MenuManager::ContinuaPartita)
      .Handler("MenuOpzioni", &MenuManager::MenuOpzioni)
      .Handler("SceltaLingua", &MenuManager::SceltaLingua)
      .Handler("LinguaInglese", &MenuManager::LinguaInglese)
      .Handler("LinguaSpagnolo", &MenuManager::LinguaSpagnolo)
      .Handler("LinguaFrancese", &MenuManager::LinguaFrancese)
      .Handler("LinguaTedesco", &MenuManager::LinguaTedesco)
      .Handler("LinguaItaliano", &MenuManager::LinguaItaliano)
      .Handler("LinguaPortoghese", &MenuManager::LinguaPortoghese)
      .Handler("LinguaRussa", &MenuManager::LinguaRussa)
      .Handler("LinguaSvedese", &MenuManager::LinguaSvedese)
      .Handler("LinguaCinese", &MenuManager::LinguaCinese)
      .Handler("LinguaGiapponese", &MenuManager::LinguaGiapponese)
      .Handler("LivelloFacile", &MenuManager::LivelloFacile)
      .Handler("LivelloMedio", &MenuManager::LivelloMedio)
      .Handler("LivelloDifficile", &MenuManager::LivelloDifficile)
      .Handler("Riconoscimenti", &MenuManager::Riconoscimenti)
      .Handler("EsciButton", &MenuManager::EsciButton);
}

namespace {

// The member order is the column order of kMenuTexts, whose rows are filled by position; a member
// added in the middle would shift every later label. The esci column holds the credits wording.
struct MenuTexts {
  const char* nuovaPartita;
  const char* continuaPartita;
  const char* menuOpzioni;
  const char* esci;
  const char* easy;
  const char* medium;
  const char* hard;
};

// Kept exactly as translated, odd wordings included.
constexpr TextTable<MenuTexts> kMenuTexts{{
    {"NEW GAME", "CONTINUE", "LEVEL", "CREDITS", "EASY", "MEDIUM", "HARD"},
    {"NUEVO PARTIDO", "CONTINUAR", "NIVEL", "CREDITOS", "FÁCIL", "MEDIO", "DIFÍCIL"},
    {"NOUVEAU MATCH", "CONTINUER", "NIVEAU", "CRÉDITS", "FACILE", "MOYEN", "DIFFICILE"},
    {"NEUES SPIEL", "WEITER ZUSAMMENPASSEN", "NIVEAU", "KREDITE", "EINFACHE", "MITTLERES", "HARTES"},
    {"NUOVA PARTITA", "CONTINUA", "LIVELLO", "CREDITI", "FACILE", "MEDIO", "DIFFICILE"},
    {"NEW JOGO", "CONTINUAR", "NÍVEL", "CRÉDITOS", "FÁCIL", "MÉDIO", "DIFÍCIL"},
    {"НОВЫЙ МАТЧ", "ПРОДОЛЖАТЬ", "УРОВЕНЬ", "КРЕДИТЫ", "ЛЕГКИЙ", "СРЕДНИЙ", "СЛОЖНЫЙ"},
    {"NY MATCH", "FORTSÄTT", "NIVÅ", "PROV", "LÄTT", "MEDIUMNIVÅ", "DIFFIKULT"},
    {"新游戏", "继续", "等级", "学分", "简单", "中", "硬"},
    {"新しいゲーム", "継続する", "レベル", "クレジット", "かんたん", "中", "ハード"},
}};

constexpr const char* kTitolo = "ZIBRONDO";

void SetText(const eng::Ref<eng::Text>& label, const char* text) {
  if (auto* t = label.get()) t->text = text;
}

// Takes a handle to a component and switches the object that owns it, so the whole object
// disappears rather than just the one part. An empty handle is skipped.
template <class Part>
void Show(const eng::Ref<Part>& part, bool shown) {
  if (auto* p = part.get()) p->Owner().SetActive(shown);
}

// Object handles choose this overload over the template, since an object is switched directly and
// not through Owner.
void Show(const eng::Ref<eng::Object>& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

void SetScale(const eng::Ref<eng::Button>& button, bool large) {
  if (auto* b = button.get()) b->Owner().SetLocalScale(large ? eng::Vec3{1, 1, 1} : eng::Vec3{0.8f, 0.8f, 1});
}

}  // namespace

eng::Ref<MenuManager> MenuManager::current;

// Claims the shared handle only while it is empty, so a second menu does not replace the first.
void MenuManager::Awake() {
  if (!current) current = SelfAs<MenuManager>();
}

void MenuManager::Start() {
  // The fields must be loaded before LinguaTitolo, which reads linguaGioco and not the key.
  nInizio = Prefs().GetInt(key::inizio);
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  linguaGioco = Prefs().GetInt(key::lingua);
  nLiberaTutto = Prefs().GetInt(key::liberaTutto);
  LinguaTitolo();
  // Menu0 stores 0 at the start of a run and the branch below stores 1, so the title card plays
  // once and later returns to the menu go straight to the buttons.
  if (nInizio != 0) {
    MostraMenu();
  } else {
    StartRoutine("ScompareTitolo");
    Prefs().SetInt(key::inizio, 1);
  }
}

void MenuManager::LinguaTitolo() {
  const MenuTexts* row = TextFor(kMenuTexts, linguaGioco);
  // An unknown language leaves all labels and the flag as they were.
  if (!row) return;
  SetText(titoloText, kTitolo);
  SetText(nuovaPartita, row->nuovaPartita);
  SetText(continuaPartita, row->continuaPartita);
  SetText(menuOpzioni, row->menuOpzioni);
  SetText(esci, row->esci);
  SetText(easy, row->easy);
  SetText(medium, row->medium);
  SetText(hard, row->hard);
  // Languages count from 1 and flags from 0: Russian, 7, takes bandiere[6]. If the list is too
  // short, the labels have already changed and only the flag keeps its old picture.
  const auto at = static_cast<std::size_t>(linguaGioco - 1);
  if (at >= bandiere.size()) {
    Log("bandiere: Out of Range");
    return;
  }
  if (auto* flag = bandieraButton.get()) flag->picture = bandiere[at];
}

void MenuManager::ScompareTitolo() { MostraMenu(); }

// Buttons and their labels are separate handles, so both sets are switched on. Start calls this
// directly when the title card is skipped; otherwise ScompareTitolo does.
void MenuManager::MostraMenu() {
  Show(titoloText, false);
  Show(_nuovaPartita, true);
  Show(_continuaPartita, true);
  Show(_menuOpzioni, true);
  Show(_esci, true);
  Show(nuovaPartita, true);
  Show(continuaPartita, true);
  Show(menuOpzioni, true);
  Show(esci, true);
}

// livelloCompletamento is set to 1 and not deleted, which leaves only the counting path open in
// MenuMate. Language, difficulty, inizio and liberaTutto are untouched, so a caller that wants one
// of them gone must delete it itself.
void MenuManager::EliminaPleyerPrefs() {
  auto& prefs = Prefs();
  for (const PathInfo& p : kPaths) prefs.DeleteKey(p.progressKey);
  for (const PathInfo& p : kPaths) prefs.DeleteKey(p.finishedKey);
  prefs.SetInt(key::livelloCompletamento, 1);
  for (const PathInfo& p : kPaths) prefs.DeleteKey(p.errorKey);
}

void MenuManager::NuovaPartita() {
  EliminaPleyerPrefs();
  LoadScene("Sequenza0");
  Prefs().SetInt(key::livelloCompletamento, 1);
  // The reset keeps this flag, and a stored 1 would let ScegliLivello go on preserving progress in
  // the new game.
  Prefs().DeleteKey(key::liberaTutto);
}

void MenuManager::ContinuaPartita() { LoadScene("MenuMate"); }

void MenuManager::MenuOpzioni() {
  Show(panelloLivello, true);
  ControlloButtonAttivo();
}

// Works from the field, not the key, and draws the chosen button at full size and the other two at
// 0.8.
void MenuManager::ControlloButtonAttivo() {
  const Difficulty d = DifficultyOf(nLivelloGioco);
  SetScale(facileButton, d == Difficulty::Easy);
  SetScale(medioButton, d == Difficulty::Medium);
  SetScale(difficileButton, d == Difficulty::Hard);
}

void MenuManager::SceltaLingua() { Show(panelloLingue, true); }

void MenuManager::ScegliLingua(int n) {
  // Set before LinguaTitolo, which picks its row and flag from this field.
  linguaGioco = n;
  LinguaTitolo();
  Prefs().SetInt(key::lingua, n);
  Show(panelloLingue, false);
}

// These numbers are stored in preferences and also select the rows of the completion panel tables.
// Reordering one table alone would mix languages, and renumbering would change what a saved choice
// means.
void MenuManager::LinguaInglese() { ScegliLingua(1); }
void MenuManager::LinguaSpagnolo() { ScegliLingua(2); }
void MenuManager::LinguaFrancese() { ScegliLingua(3); }
void MenuManager::LinguaTedesco() { ScegliLingua(4); }
void MenuManager::LinguaItaliano() { ScegliLingua(5); }
void MenuManager::LinguaPortoghese() { ScegliLingua(6); }
void MenuManager::LinguaRussa() { ScegliLingua(7); }
void MenuManager::LinguaSvedese() { ScegliLingua(8); }
void MenuManager::LinguaCinese() { ScegliLingua(9); }
void MenuManager::LinguaGiapponese() { ScegliLingua(10); }

void MenuManager::ScegliLivello(int d, bool resetWhenCurrent) {
  LinguaTitolo();
  Show(panelloLivello, false);
  // After the finale any difficulty keeps the progress; easy resets even when current.
  const bool keep = nLiberaTutto == 1 || (!resetWhenCurrent && nLivelloGioco == d);
  if (!keep) EliminaPleyerPrefs();
  nLivelloGioco = d;
  Prefs().SetInt(key::livelloGioco, d);
}

// The values 1 to 3 are what gets stored; the path maps treat anything above 2 as hard.
void MenuManager::LivelloFacile() { ScegliLivello(1, true); }
void MenuManager::LivelloMedio() { ScegliLivello(2, false); }
void MenuManager::LivelloDifficile() { ScegliLivello(3, false); }

void MenuManager::Riconoscimenti() { LoadScene("Riconoscimenti"); }

void MenuManager::EsciButton() { Quit(); }

}  // namespace zb
