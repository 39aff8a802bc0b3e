#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A piece dropped into a slot: whatever enters the slot hides it, the level
// object's animator plays "anim" and the level wins 2.5 s later.
class Level128 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> btn;  // the slot

  static constexpr float kWinDelay = 2.5f;

  void Start() override;
};

// Registers Level128 and the fields a scene fills.
void register_level128(engine::TypeRegistry& r);
