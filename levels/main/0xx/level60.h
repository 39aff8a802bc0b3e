#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// Shaking the phone rolls the dice: every one comes up six.
class Level60 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> zars;  // the dice
  engine::SpriteRef zar6;                           // a die showing six
  bool shaked = false;

  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 5;
  float shakeDetectionThreshold = 3;  // squared when the scene starts
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{};

  static constexpr float kWinDelay = 1;

  void Start() override;
  void Update() override;
  void Shake();
};

// Registers Level60 and the fields a scene fills.
void register_level60(engine::TypeRegistry& r);
