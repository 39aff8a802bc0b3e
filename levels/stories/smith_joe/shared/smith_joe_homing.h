#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {
class GameObject;
}  // namespace engine

// The homing flight of the sea and sky levels: the mover's world position
// heads for the goal's and, at every update, the flight is aimed again from
// where the mover is to where the goal is now, over the time left, so it
// lands on the goal however the goal moves. When the time runs out the
// flight stops and arrived runs (once; never if the mover went first).
struct SmithJoeHoming {
  static engine::tween::TweenRef Fly(engine::GameObject& mover, engine::GameObject& goal, float seconds,
                                     std::function<void()> arrived);
};
