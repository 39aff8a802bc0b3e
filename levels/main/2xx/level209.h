#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A sad face and a donut under a lid: a tap takes the lid away, and the
// donut dragged to the face makes it happy. The lid only covers the donut;
// the script does not ask for it to be gone first.
class Level209 : public engine::Component {
 public:
  engine::AudioClipRef openSound;
  engine::Handle<engine::Button> kapak;       // the lid
  engine::Handle<TriggerEmitter> donut;       // with a DraggableItem
  engine::Handle<engine::GameObject> sad, happy;

  static constexpr float kWinAfter = 1.5f;

  void Start() override;
};

// Registers Level209 and the fields a scene fills.
void register_level209(engine::TypeRegistry& r);
