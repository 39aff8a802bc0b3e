#pragma once

#include "engine/math/math.h"

namespace engine {

// The logical screen the game sees, in pixels: 1080 x 1920 portrait,
// headless and in any window (the window front end scales to it). Values
// belong to the current context.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  // Tests of other screen shapes; non-positive sizes are refused.
  static void setSize(int width, int height);
};

}  // namespace engine
