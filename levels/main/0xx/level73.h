#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class SwipeableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A swipe on any of the swipeable items changes the picture, and the mouse
// runs to its place.
class Level73 : public engine::Component {
 public:
  static constexpr engine::Vec2 kMouseEnd{-143, 223};  // anchored position
  static constexpr float kRunSeconds = 1.25f;

  engine::Handle<engine::GameObject> mouse;
  std::vector<engine::Handle<SwipeableItem>> swipes;
  engine::Handle<engine::GameObject> initial;
  engine::Handle<engine::GameObject> final;
  bool over = false;

  void Start() override;

 private:
  void Swiped();
};

// Registers Level73 and the fields a scene fills.
void register_level73(engine::TypeRegistry& r);
