#pragma once

namespace engine {
class Transform;
}  // namespace engine

// Figures of the flat scenes turn round by mirroring.
struct Facing {
  // Faces t the other way: its x scale negated, y and z kept (a zero z would
  // leave nothing to press on it).
  static void TurnRound(engine::Transform& t);
};
