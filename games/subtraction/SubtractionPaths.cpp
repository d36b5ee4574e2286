/*
 * Applies a served path to a scene: the error count it starts from and which story objects show,
 * given the finished level.
 */
#include "games/subtraction/SubtractionPaths.h"

#include "common/RoundFrame.h"
#include "engine/Behaviour.h"

namespace zb {

int StartingTally(const eng::Behaviour& self, const SubtractionServed& served) {
  return served.tally == Tally::Fresh ? 0 : self.Prefs().GetInt(served.served.ErrorKey());
}

void ShowStoryObjects(const SubtractionServed& served, int livelloFinito, std::initializer_list<StoryObject> objects) {
  for (const StoryObject& o : objects) {
    // The null test comes first, as a string_view must not be compared with a null pointer.
    if (served.storyObject && std::string_view(o.field) == served.storyObject) StoryObjectRule(o.object, !served.storyHidden, livelloFinito);
    else if (Replay(livelloFinito)) Nascondi(o.object);
  }
}

}  // namespace zb
