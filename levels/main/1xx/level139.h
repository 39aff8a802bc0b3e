#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Hair that must be pulled up high enough: past anchored y 350 the level
// wins a second later.
class Level139 : public engine::Component {
 public:
  engine::Handle<DraggableItem> hair;
  bool over = false;

  static constexpr float kHighEnough = 350, kWinDelay = 1;

  void Update() override;
};

// Registers Level139 and the fields a scene fills.
void register_level139(engine::TypeRegistry& r);
