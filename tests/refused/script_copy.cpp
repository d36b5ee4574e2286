// refused with: use of deleted function .*Behaviour\(const eng::Behaviour&\)
// A script belongs to one object and is never copied.
#include "engine/Behaviour.h"

struct Gioco : eng::Behaviour {
  int punti = 0;
};

Gioco Copy(const Gioco& g) { return g; }
