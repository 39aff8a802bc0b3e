#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// A picture in memory: straight-alpha RGBA bytes, rows top-down.
struct EmojiPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Placeholder pictures: a sprite named "emoji:🦁" is that emoji, drawn from
// a colour emoji font. The pixels are made here, without a window, so native
// sizes and pictures are the same in tests as on screen. Context-wide.
class Emoji {
 public:
  static constexpr std::string_view kPrefix = "emoji:";
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  // The emoji a sprite name names ("🦁" for "emoji:🦁"); empty for any other.
  static std::string_view of(std::string_view spriteName);

  static std::filesystem::path fontFile();
  // Drops what was drawn with the old font.
  static void setFontFile(std::filesystem::path file);

  // A square of the font's line height. Nullopt when the font cannot be
  // opened or has no picture for the emoji (each logged once).
  static std::optional<Vec2> nativeSize(std::string_view emoji);

  // The emoji fitted into a square of `pixels` (its shape kept, centred),
  // cached per emoji and size; null when nativeSize is nullopt.
  static const EmojiPicture* picture(std::string_view emoji, int pixels);
};

}  // namespace engine
