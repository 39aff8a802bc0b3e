#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The wolf hides far to the side of a wide scene: scrolled far enough
// there, the level is won.
class Joe3 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> content;  // of the horizontal scroll view
  bool over = false;

  static constexpr float kFarEnough = -645, kWinAfter = 1;

  void Update() override;
};

// Registers Joe3 and the fields a scene fills.
void register_joe3(engine::TypeRegistry& r);
