#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The socks lie outside the view: pinching the picture group smaller with
// two fingers brings them in, and tapping them wins.
class Level50 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> items;  // the picture group, scaled by its transform
  engine::Handle<engine::Button> socks;
  float initialFingersDistance = 0;
  engine::Vec3 initialScale{1, 1, 1};
  float scaleMin = 0.3f;
  float scaleMax = 1;

  void Start() override;
  void Update() override;
};

// Registers Level50 and the fields a scene fills.
void register_level50(engine::TypeRegistry& r);
