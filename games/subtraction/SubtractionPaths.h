#pragma once
// Which path each subtraction-and-crossword scene serves: its keys, its tally, its return
// map and its story object, below hard and at hard, in one table for the section's games.
#include <array>
#include <initializer_list>
#include <string_view>

#include "common/ServedPath.h"
#include "engine/Handle.h"

namespace eng {
class Behaviour;
class Object;
}  // namespace eng

namespace zb {

/// How a game keeps its path error tally.
enum class Tally {
  Fresh,   ///< counts this visit's errors from 0 and overwrites the key at the end
  Stored,  ///< goes on from the value stored in the key
};

/// What one visit serves: the path's keys, marker and map, the tally, and the story object.
struct SubtractionServed {
  ServedPath served;
  Tally tally = Tally::Stored;
  const char* storyObject = nullptr;  ///< the controller field that holds it
  bool storyHidden = false;           ///< never shown on this path, whatever the flags say
};

/// One game's row: the path served below hard and the one served at hard (the same path
/// twice for a scene that serves one path only).
struct SubtractionGame {
  const char* controller;
  SubtractionServed belowHard, hard;

  constexpr const SubtractionServed& For(int livelloGioco) const {
    return BelowHard(livelloGioco) ? belowHard : hard;
  }
};

// clang-format off
inline constexpr std::array<SubtractionGame, 6> kSubtractionGames{{
  // controller           below hard                                                at hard
  {"Mate3GameManager",  {Serve({3, 1}), Tally::Fresh,  "oggetto"},         {Serve({3, 1}), Tally::Fresh,  "oggetto"}},
  {"Mate301",           {Serve({3, 1}), Tally::Stored, "obloAstronave"},   {Serve({2, 1}), Tally::Stored, "scarponeTuta"}},
  {"Mate32GameManager", {Serve({3, 2}), Tally::Stored, "aliAstronave"},    {Serve({2, 2}), Tally::Stored, "guanti"}},
  {"Mate32",            {Serve({2, 3}), Tally::Stored, "oggetto"},         {Serve({1, 3}), Tally::Stored, "oggetto", true}},
  {"Mate320",           {Serve({2, 3}), Tally::Stored, "oggetto"},         {Serve({2, 3}), Tally::Stored, "oggetto"}},
  // The missing-diamond game keeps the stored tally apart from the attempt's errors.
  {"Mate34",            {Serve({3, 4}), Tally::Stored, "puntaAstronave"},  {Serve({2, 4}), Tally::Stored, "tuta"}},
}};
// clang-format on

/// The row of a controller class; a name not in the table does not compile when the call
/// is a constant expression.
constexpr const SubtractionGame& SubtractionPaths(std::string_view controller) {
  for (const SubtractionGame& g : kSubtractionGames)
    if (controller == g.controller) return g;
  throw "not a subtraction-section controller";
}

/// The tally a visit starts from: 0 when fresh, else the served path's stored error key.
int StartingTally(const eng::Behaviour& self, const SubtractionServed& served);

/// A story object of a scene, under its controller field name.
struct StoryObject {
  const char* field;
  eng::Ref<eng::Object> object;
};

/// The story-object rule of these scenes: the served path's object is shown unless that
/// path is finished (and never when it is `storyHidden`); on a finished path every story
/// object of the scene is hidden; otherwise the other ones keep their scene visibility.
void ShowStoryObjects(const SubtractionServed& served, int livelloFinito, std::initializer_list<StoryObject> objects);

}  // namespace zb
