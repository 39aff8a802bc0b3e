/*
 * Waits for two things in order, the phone turned upside down and then a shake. Update turns the
 * bottle, clears bottleUp and runs the shake test until a shake is accepted; Shake then shows the
 * squirt and fades the mayonnaise in, and the end of that fade brings the win. Start has to
 * prepare the filter values before Update uses them.
 */
#include "levels/main/1xx/level108.h"

#include "core/components/shake_detector.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level108::Start() {
  ShakeDetector::Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                         lowPassFilterFactor, lowPassValue);
}

// The shake test stands left of the && so that it is called even while bottleUp is true; with the
// operands swapped, short-circuiting would skip it.
void Level108::Update() {
  if (shaked) return;
  // The one-shot orientation trigger on the level's own flag.
  if (bottleUp && GameManager::orientation() == LevelMechanisms::kPortraitUpsideDown) {
    if (auto* b = SceneRefs::Need(bottle, *this, "bottle")) b->transform().setEulerAngles({0, 0, 180});
    if (auto* source = getComponent<engine::AudioSource>()) source->play();
    // Not set back in this class, so turning the phone upright again leaves the bottle pointing
    // down.
    bottleUp = false;
  }
  // The average follows the phone from the start, so a shake before the
  // turn does not count afterwards either.
  if (ShakeDetector::Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue) && !bottleUp) Shake();
}

void Level108::Shake() {
  if (shaked) return;
  shaked = true;
  if (auto* squirt = SceneRefs::Need(fx, *this, "fx")) squirt->setActive(true);
  engine::Image* mayo = SceneRefs::Need(mayonezzed, *this, "mayonezzed");
  if (!mayo) return;
  // The fade starts after 1 s and takes 2 s, so the win comes about 3 s after the shake.
  engine::tween::color(*mayo, engine::Color{1, 1, 1, 1}, kPourSeconds).setDelay(kPourDelay).onComplete([this] {
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  });
}

void register_level108(engine::TypeRegistry& r) {
  r.type<Level108>("Level108")
      .field("bottle", &Level108::bottle)
      .field("mayonezzed", &Level108::mayonezzed)
      .field("fx", &Level108::fx)
      .field("shaked", &Level108::shaked)
      .field("bottleUp", &Level108::bottleUp)
      .field("accelerometerUpdateInterval", &Level108::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &Level108::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &Level108::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &Level108::lowPassFilterFactor)
      .field("lowPassValue", &Level108::lowPassValue);
}
