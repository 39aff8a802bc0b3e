#pragma once

#include <vector>

#include "core/bootstrap/bootstrap.h"

// The layers the game is built of, in registration order. The app plays with
// them, and the level tests' game is set up with the same list.
std::vector<GameModule> gameModules();
