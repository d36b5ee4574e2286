/*
 * Shows the mission text in the saved language and loops the rhythm clip on the story-music
 * player. It has no timer: the Home button is the way out, and it undoes the audio changes of
 * Start before loading "MenuMate".
 */
#include "frame/Sequenza4Script.h"

#include "common/Language.h"
#include "common/Progress.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Sequenza4Script, c) {
  c.Field(ZB_MEMBER(text))
      .Field(ZB_MEMBER(ritmo), eng::AsClip{}, eng::Required)
      .Handler("HomeButton", &Sequenza4Script::HomeButton);
}

namespace {

// Kept exactly as translated, odd wordings and casing included.
constexpr TextTable<const char*> kMissione{{
    "FIND THE CANNON, THE SPACE SUIT AND THE SPACE SHIP TO DEFEND THE EARTH",
    "ENCUENTRE EL CAÑÓN, EL TRAJE ESPACIAL Y LA NAVE ESPACIAL PARA DEFENDER LA TIERRA",
    "TROUVEZ LE CANON, LE COMBINAISON SPATIALE ET LE BATEAU SPATIAL POUR DÉFENDRE LA TERRE",
    "Finden Sie die Kanone, den Raumanzug und das Raumschiff, um die Erde zu verteidigen",
    "TROVA IL CANNONE, LA TUTA SPAZIALE E L'ASTRONAVE PER DIFENDERE LA TERRA",
    "ENCONTRE O CANHÃO, O TRAJE ESPAZIAL E O NAVIO ESPAÇO PARA DEFENDER A TERRA",
    "НАЙТИ ПУШКУ, КОСМИЧЕСКИЙ КОСТЮМ И ПРОСТРАНСТВО ДЛЯ ЗАЩИТЫ ЗЕМЛИ",
    "HITTA PÅ KANONEN, RUMDRAPPET OCH RUMMET FÖR ATT Försvara Jorden",
    "寻找大炮，太空服和太空飞船保卫地球",
    "地球を守るためにキャノン、宇宙服、宇宙船を見つけよう",
}};

// Gives the source of the story-music player, or null when there is no player or it has no source.
// Callers look it up anew each time and do not keep the pointer.
eng::AudioSource* StorySource() {
  if (auto* story = AudioManager::Instance().get()) return story->Source();
  return nullptr;
}

}  // namespace

void Sequenza4Script::Start() {
  // Read before LinguaTesto, which picks the row from this field.
  linguaGioco = Prefs().GetInt(key::lingua);
  LinguaTesto();
  PauseArithmeticMusic();
  if (auto* source = StorySource()) {
    source->SetClip(ritmo);
    // Set explicitly because the player outlives scenes and may arrive with another setting, while
    // this scene lasts as long as the child stays in it.
    source->loop = true;
    source->Play();
  }
}

void Sequenza4Script::LinguaTesto() {
  const char* const* row = TextFor(kMissione, linguaGioco);
  if (!row) return;
  if (auto* t = text.get()) t->text = *row;
}

void Sequenza4Script::HomeButton() {
  ResumeArithmeticMusic();
  // The player survives the scene load, so the rhythm would otherwise play on over the arithmetic
  // music just resumed.
  if (auto* source = StorySource()) source->Stop();
  LoadScene("MenuMate");
}

}  // namespace zb
