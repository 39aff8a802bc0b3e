#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class Rigidbody2D;
class TypeRegistry;
}  // namespace engine

// Bricks under gravity to stack into a steady tower: in a frame where no
// brick is dragged or moving faster than kMaxSpeed and the three highest
// bricks each lie one brick's height (strictly between kMinGap and kMaxGap)
// above the next, the level wins a second later.
class Level159 : public engine::Component {
 public:
  std::vector<engine::Handle<DraggableItem>> bricks;  // each with a 2D rigid body; at least three
  std::vector<engine::Handle<engine::Rigidbody2D>> bricksRB;
  std::vector<engine::Handle<engine::GameObject>> bricksRT;  // their rectangles
  bool over = false;

  static constexpr float kMaxSpeed = 3, kMinGap = 116, kMaxGap = 120, kWinDelay = 1;

  void Start() override;
  void Update() override;

  // The tower test on the bricks as they are now.
  bool Steady() const;
};

// Registers Level159 and the fields a scene fills.
void register_level159(engine::TypeRegistry& r);
