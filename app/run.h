#pragma once

#include "app/options.h"

namespace tanglewit {

// Runs the game as the options say; returns the exit code (0 fine, 1 a
// run that could not start or went wrong).
int run(const Options& options);

}  // namespace tanglewit
