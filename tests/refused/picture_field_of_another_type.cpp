// refused with: a picture field is an eng::Picture or a std::vector of them
// A picture binding writes a name through the member; an int member is refused.
#include "engine/Registry.h"

struct Wrong : eng::Behaviour {
  int figura = 0;
};

void Describe(eng::ClassDef<Wrong>& c) { c.Field("figura", &Wrong::figura, eng::AsPicture{}); }
