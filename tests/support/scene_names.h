/*
 * Sorts the files of the game's scenes folder into levels and menus by the last character of their
 * names.
 */
#pragma once

// The shipped scenes by kind: a level's name ends in its number.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_harness.h"

namespace scene_names {

inline std::vector<std::string> shipped(bool levels) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(harness::gameAssetsDir() / "scenes")) {
    std::string name = entry.path().stem().string();
    // The cast keeps isdigit defined for negative chars; "cave12.json" has the stem "cave12" and
    // counts as a level.
    if ((std::isdigit(static_cast<unsigned char>(name.back())) != 0) == levels) out.push_back(name);
  }
  // Directory order is unspecified; sorting is by character, so "cave10" precedes "cave2".
  std::sort(out.begin(), out.end());
  return out;
}
inline std::vector<std::string> levelScenes() { return shipped(true); }
inline std::vector<std::string> menuScenes() { return shipped(false); }

}  // namespace scene_names
