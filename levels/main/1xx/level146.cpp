/*
 * Feeds the shake detector every frame and plays an animation on the first shake. Start prepares
 * the filter values that Update then passes on; Shake starts the animation, whose closing event
 * calls Win.
 */
#include "levels/main/1xx/level146.h"

#include "core/components/shake_detector.h"
#include "engine/animation/animator.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level146::Start() {
  // Has to run once before the first Update, which works with the prepared factor, threshold and
  // low-pass value.
  ShakeDetector::Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                         lowPassFilterFactor, lowPassValue);
}

void Level146::Update() {
  // Shaken comes first in the condition, so it is called every frame, even after shaked is set;
  // the flag only blocks a second Shake.
  if (ShakeDetector::Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue) && !shaked) Shake();
}

void Level146::Shake() {
  shaked = true;
  if (auto* animator = getComponent<engine::Animator>()) animator->play("anim");
}

void Level146::Win() { LevelEffects::WinAfter(*this, kWinDelay); }

void register_level146(engine::TypeRegistry& r) {
  r.type<Level146>("Level146")
      .field("shaked", &Level146::shaked)
      .field("accelerometerUpdateInterval", &Level146::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &Level146::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &Level146::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &Level146::lowPassFilterFactor)
      .field("lowPassValue", &Level146::lowPassValue)
      .method("Win", &Level146::Win);
}
