#pragma once

#include "engine/math/math.h"

class LevelBase;

namespace engine {
class GameObject;
}  // namespace engine

// The guard of the prison levels who walks to and fro and looks out, and
// what happens when he catches Andy at work.
struct GuardWatch {
  // The endless patrol, a sequence with the guard as its id: to far in
  // moveSeconds (linear), a wait, a turn (scale -1, 1, 1), back to home, a
  // wait, a turn back (scale 1, 1, 1), again and again, each step taking
  // just its own seconds.
  static void Patrol(engine::GameObject& guard, engine::Vec2 home, engine::Vec2 far, float moveSeconds,
                     float waitSeconds);
  // He sees Andy while his anchored x lies in [xMin, xMax], both ends included.
  static bool Sees(const engine::GameObject& guard, float xMin, float xMax);
  // Caught: the level's over flag set, the patrol stopped, a hop of the
  // guard, the alarm sign drawn over the level (its last child, where it
  // stands) growing to full size, and the fail road 1.5 s later.
  static void Caught(LevelBase& level, engine::GameObject& guard, engine::GameObject* sign);

  static constexpr float kHop = 60, kHopSeconds = 0.5f, kSignSeconds = 0.75f, kFailAfter = 1.5f;
};
