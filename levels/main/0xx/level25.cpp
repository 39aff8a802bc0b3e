/*
 * Start prepares the shake filter and Update polls it. The first shake sets shaked, opens the
 * bottle, plays the sound, sends the cap upwards and starts the timer for the win; the cap's
 * flight and the timer do not wait for each other.
 */
#include "levels/main/0xx/level25.h"

#include "core/components/shake_detector.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level25::Start() {
  ShakeDetector::Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                         lowPassFilterFactor, lowPassValue);
}

void Level25::Update() {
  // The filter is fed before shaked is tested, so it also runs after the bottle is open.
  if (!ShakeDetector::Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue) || shaked) return;
  shaked = true;
  if (auto* b = SceneRefs::Need(bottle, *this, "bottle")) b->setSprite(bottleOpen.name);
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  // Speed-based, so capSpeed is a rate and not a duration: from y 1000 to 5000 at 400 takes 10 s,
  // and the cap is still flying when the win shows after 2 s.
  if (auto* cap = SceneRefs::Need(kapak, *this, "kapak"))
    engine::tween::moveY(cap->transform(), capY, capSpeed).setSpeedBased().setEase(engine::tween::Ease::Linear);
  // A missing bottle, sound or cap skips only its own step, and the win still comes.
  ExtensionMethods::WaitAndDo(this, winDelay,
                              [this] { LevelEffects::Win(corr, gameObject(), gameObject()); });
}

void register_level25(engine::TypeRegistry& r) {
  r.type<Level25>("Level25")
      .field("corr", &Level25::corr)
      .field("bottle", &Level25::bottle)
      .field("bottleOpen", &Level25::bottleOpen)
      .field("kapak", &Level25::kapak)
      .field("shaked", &Level25::shaked)
      .field("accelerometerUpdateInterval", &Level25::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &Level25::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &Level25::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &Level25::lowPassFilterFactor)
      .field("lowPassValue", &Level25::lowPassValue)
      .field("capY", &Level25::capY)
      .field("capSpeed", &Level25::capSpeed)
      .field("winDelay", &Level25::winDelay);
}
