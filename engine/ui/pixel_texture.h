#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels made at run time (a video's current frame) that a raw image shows:
// RGBA bytes, rows top-down. version changes with every new picture, so
// that a renderer uploads only what changed.
struct PixelTexture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4
  std::uint64_t version = 0;
};

}  // namespace engine
