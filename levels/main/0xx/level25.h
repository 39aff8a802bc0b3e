#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Image;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Shake the bottle and its cap pops off the top of the screen. A lighter
// shake than the other shake levels will do: the filter follows the phone
// faster and the threshold is lower.
class Level25 : public engine::Component {
 public:
  engine::TemplateRef corr;
  engine::Handle<engine::Image> bottle;
  engine::SpriteRef bottleOpen;
  engine::Handle<engine::GameObject> kapak;  // the cap
  bool shaked = false;

  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 1;
  float shakeDetectionThreshold = 2;  // squared when the scene starts
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{};

  float capY = 5000;       // world y the cap flies to
  float capSpeed = 400;    // units per second
  float winDelay = 2;

  void Start() override;
  void Update() override;
};

// Registers Level25 and the fields a scene fills.
void register_level25(engine::TypeRegistry& r);
