#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// Shaking the phone plays the level's animation, which ends the level.
class Level146 : public engine::Component {
 public:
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
  // Animation event at the end of "anim".
  void Win();
};

// Registers Level146, the fields a scene fills and the animation's event.
void register_level146(engine::TypeRegistry& r);
