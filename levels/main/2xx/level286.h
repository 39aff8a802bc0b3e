#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// The dragged line pulls the right face after it at twice its anchored
// position; the line meeting the left face snaps everything together.
class Level286 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> line;  // carries a TriggerEmitter and a DraggableItem
  engine::Handle<engine::GameObject> faceR;
  engine::Handle<engine::GameObject> faceL;

  void Start() override;
  void LateUpdate() override;

 private:
  void Met();

  engine::Vec2 faceRStartPos{};

  static constexpr float kFollow = 2;
  static constexpr float kWinAfter = 1;
};

// Registers Level286 and the fields a scene fills.
void register_level286(engine::TypeRegistry& r);
