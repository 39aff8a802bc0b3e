#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class Image;
class TypeRegistry;
}  // namespace engine

// The button is hidden inside the egg: shaking the phone breaks the egg and
// uncovers it, and tapping it wins.
class Level43 : public engine::Component {
 public:
  engine::Handle<engine::Image> b;  // the egg
  engine::SpriteRef broke;          // the broken egg
  engine::Handle<engine::Button> btn;  // hidden until the shake
  bool shaked = false;

  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 5;
  float shakeDetectionThreshold = 3;  // squared when the scene starts
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{};

  void Start() override;
  void Update() override;
  void Shake();
};

// Registers Level43 and the fields a scene fills.
void register_level43(engine::TypeRegistry& r);
