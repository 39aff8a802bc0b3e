#pragma once

#include <cstdint>

namespace engine {

// Game time of one context. time and deltaTime are scaled by timeScale;
// the unscaled values follow the frames' real lengths.
struct Time {
  double time = 0;
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  // Longest frame the game will simulate; a longer pause is cut to this.
  float maximumDeltaTime = 1.0f / 3.0f;
  int targetFrameRate = 60;
  std::uint64_t frameCount = 0;
  double fixedTime = 0;
  bool inFixedStep = false;
};

}  // namespace engine
