#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

// Sizes of sprite pictures by asset name, read once per name from
// <root>/sprites/<name>.png (headless; no window needed), or, for a name
// "emoji:🦁", from the emoji font (see Emoji). The root is the game's asset
// folder unless set otherwise. Context-wide.
class SpriteLibrary {
 public:
  // Size given to a sprite whose picture cannot be read.
  static constexpr Vec2 kFallbackSize{100, 100};

  static std::filesystem::path root();
  static void setRoot(std::filesystem::path root);
  // Pixel size of the sprite; a missing or unreadable sprite is logged once
  // with its name and reads as kFallbackSize.
  static Vec2 size(std::string_view name);
  static bool exists(std::string_view name);
  // Sprites that come from elsewhere (an atlas, a test).
  static void define(std::string name, Vec2 size);
};

}  // namespace engine
