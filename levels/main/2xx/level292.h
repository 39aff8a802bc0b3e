#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A rocket flies back and forth over the sky while the question mark waits
// to be dragged to the one who knows; there the answer is shown.
class Level292 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> questionMark;  // with a DraggableItem
  engine::Handle<engine::GameObject> result;
  engine::Handle<engine::GameObject> rocket;
  engine::Handle<engine::GameObject> rocketTargetPos;  // the far end of the flight

  static constexpr float kFlightSeconds = 5, kWinAfter = 1;

  void Start() override;
};

// Registers Level292 and the fields a scene fills.
void register_level292(engine::TypeRegistry& r);
