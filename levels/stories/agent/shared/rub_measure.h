#pragma once

#include "engine/math/math.h"

namespace engine {
class GameObject;
}  // namespace engine

// The agent story's rub measure: how fast the finger moves, in canvas units
// per frame, smoothed over frames. A level keeps the fields (the measure,
// its blend factor, the last pointer) and compares the measure with its own
// threshold.
struct RubMeasure {
  // The pointer in canvas's units; in screen pixels without a canvas.
  static engine::Vec2 Pointer(const engine::GameObject* canvas);
  // Blends the length of the move from last to pointer into change:
  // change += amount * (length - change).
  static void Blend(float& change, float amount, engine::Vec2 pointer, engine::Vec2 last);
};
