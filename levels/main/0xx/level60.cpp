/*
 * Polls for a shake every frame and, on the first one, sets the dice to zar6, plays the sound and
 * schedules the win. Start prepares the detector's fields before Update begins to use them.
 * `shaked` makes every later call to Shake do nothing, though polling goes on.
 */
#include "levels/main/0xx/level60.h"

#include "core/components/shake_detector.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level60::Start() {
  // The threshold is squared here, so a scene value of 3 is compared as 9; set the plain value in
  // the scene.
  ShakeDetector::Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                         lowPassFilterFactor, lowPassValue);
}

void Level60::Update() {
  if (ShakeDetector::Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue)) Shake();
}

void Level60::Shake() {
  if (shaked) return;
  shaked = true;
  for (auto& zar : zars)
    if (engine::Image* die = zar.get()) die->setSprite(zar6.name);
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  // The win follows kWinDelay, 1 second, after the dice change.
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void register_level60(engine::TypeRegistry& r) {
  r.type<Level60>("Level60")
      .field("zars", &Level60::zars)
      .field("zar6", &Level60::zar6)
      .field("shaked", &Level60::shaked)
      .field("accelerometerUpdateInterval", &Level60::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &Level60::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &Level60::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &Level60::lowPassFilterFactor)
      .field("lowPassValue", &Level60::lowPassValue);
}
