// refused with: pendingForce.* is private
// What a body hands the physics between steps is the physics module's own.
#include "engine/Components.h"

void Push(eng::Body& b) { b.pendingForce = {1, 0}; }
