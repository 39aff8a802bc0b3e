#pragma once

#include <memory>

#include "engine/prefs/preferences.h"

namespace engine {

// The preference store of the current context: "preferences.sqlite3" in the
// writable data folder, opened on first use.
Preferences& preferences();
// Replaces it (tests, the harness, a --data folder chosen at start-up).
void setPreferences(std::shared_ptr<Preferences> store);

}  // namespace engine
