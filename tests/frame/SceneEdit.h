#pragma once
// Moved to the shared test support.
#include "tests/support/SceneEdit.h"
