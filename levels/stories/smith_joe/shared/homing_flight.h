#pragma once

#include <functional>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// A flight that homes in on a moving target: the running move is retargeted
// at every update from where the flyer is to where the target is, over the
// time left, so it arrives when the time runs out however the target moves.
struct HomingFlight {
  // Flies flyer's world position onto target's in seconds, ease Linear,
  // tied to owner. When the time is up the move is killed and arrived runs;
  // the move's own completion does nothing.
  static void Start(const engine::Component& owner, engine::GameObject& flyer, engine::GameObject& target,
                    float seconds, std::function<void()> arrived);
};
