#pragma once

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"

// Reports shaking of the phone: a reading far from the accelerometer's slow
// running average.
class ShakeDetector : public engine::Component {
 public:
  // Raised in every frame in which the test holds, so one shake raises it
  // several times in a row.
  engine::Event<> onShake;
  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 5;
  // In g; replaced by its square when the scene starts.
  float shakeDetectionThreshold = 3;
  float lowPassFilterFactor = 0;  // computed at start
  engine::Vec3 lowPassValue{};    // the running average

  void Start() override;
  void Update() override;
};
