#include "core/components/shake_detector.h"

#include "engine/input/input.h"
#include "engine/log/log.h"

void ShakeDetector::Start() {
  shakeDetectionThreshold *= shakeDetectionThreshold;
  if (lowPassKernelWidthInSeconds > 0) {
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  } else {
    // No width means no smoothing: the average is the reading itself.
    engine::logWarning("ShakeDetector '{}': kernel width {} is not positive; the average follows the reading",
                       name(), lowPassKernelWidthInSeconds);
    lowPassFilterFactor = 1;
  }
  lowPassValue = engine::Input::get().acceleration();
}

void ShakeDetector::Update() {
  engine::Vec3 a = engine::Input::get().acceleration();
  lowPassValue = lowPassValue + (a - lowPassValue) * lowPassFilterFactor;
  engine::Vec3 d = a - lowPassValue;
  if (engine::Vec3::dot(d, d) >= shakeDetectionThreshold) onShake.invoke();
}
