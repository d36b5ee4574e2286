#pragma once
// The reward-puzzle pieces: twenty classes with one behaviour, differing only in the name
// of the field that holds the target spot. A piece follows the first touch, and at every
// touch end, dragged or not, it snaps when it lies within 0.8 of its spot on both axes:
// it locks, switches its collider off, plays `tasselloPosizionato` and shows `ritorna`.
// Away from the spot it stays where it was left; there is no home.
#include <array>

#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

class PezzoPuzzle : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> posto;  ///< the target spot, bound under the class's own field name
  float deltaX = 0, deltaY = 0;
  bool locked = false;
  eng::AudioClip tasselloPosizionato;
  eng::Ref<eng::Object> ritorna;

  void Update() override;

  static const DragConfig kDrag;
};

/// Class name and target field name of each piece class.
struct ClassePezzo {
  const char* classe;
  const char* campoPosto;
};

inline constexpr std::array<ClassePezzo, 20> kClassiPezzo{{
    {"Pezzo01", "orsoPlace"}, {"Pezzo02", "alberiPlace"}, {"Pezzo03", "cervoPlace"},
    {"Pezzo04", "casaPlace"}, {"Pezzo05", "pupazzoPlace"},
    {"bimbo", "bimboPlace"}, {"mammut", "mammutPlace"}, {"mamma", "mammaPlace"},
    {"neonato", "neonatoPlace"}, {"babbo", "babboPlace"},
    {"Faro", "faroPlace"}, {"Bambino", "bambinoPlace"}, {"Sdraio", "sdraioPlace"},
    {"Palla", "pallaPlace"}, {"StellaDue", "stellaDuelace"},
    {"Mongolfiera1", "mongolfieraPlace"}, {"casetta", "casettaPlace"}, {"Arcobaleno", "arcobalenoPlace"},
    {"DueAlberi", "dueAlberiPlace"}, {"Mongolfiera2", "mongolfiera2Place"},
}};

}  // namespace zb
