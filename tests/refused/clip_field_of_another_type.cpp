// refused with: a clip field is an eng::AudioClip or a std::vector of them
// A clip binding writes a name through the member; a list of ints is refused.
#include <vector>

#include "engine/Registry.h"

struct Wrong : eng::Behaviour {
  std::vector<int> suoni;
};

void Describe(eng::ClassDef<Wrong>& c) { c.Field("suoni", &Wrong::suoni, eng::AsClip{}); }
