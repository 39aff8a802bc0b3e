/*
 * Polls the shake detector each frame and, on the first shake, swaps the egg's sprite and reveals
 * the button whose tap wins. Start prepares the filter fields that Update then hands to the
 * detector, and shaked limits the reveal to one run.
 */
#include "levels/main/0xx/level43.h"

#include "core/components/shake_detector.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level43::Start() {
  // Has to come before the first Update: Shaken works with the filter factor, threshold and
  // low-pass value that are passed in here.
  ShakeDetector::Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                         lowPassFilterFactor, lowPassValue);
}

void Level43::Update() {
  if (ShakeDetector::Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue)) Shake();
}

void Level43::Shake() {
  // Update goes on polling after the egg is broken, so later shakes end here and neither replay
  // the sound nor wire the button again.
  if (shaked) return;
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  shaked = true;
  // A missing egg image skips just the sprite change; the button is still uncovered, so the level
  // can be won.
  if (auto* egg = SceneRefs::Need(b, *this, "b")) egg->setSprite(broke.name);
  engine::Button* button = SceneRefs::Need(btn, *this, "btn");
  if (!button) return;
  button->gameObject().setActive(true);
  // Wired only now: the hidden button answers nothing before the shake.
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button& pressed) {
    // One tap is enough: the button is disabled before the win is shown, so a second tap can't
    // start another.
    pressed.setInteractable(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), pressed.gameObject(), gameObject());
  });
}

void register_level43(engine::TypeRegistry& r) {
  r.type<Level43>("Level43")
      .field("b", &Level43::b)
      .field("broke", &Level43::broke)
      .field("btn", &Level43::btn)
      .field("shaked", &Level43::shaked)
      .field("accelerometerUpdateInterval", &Level43::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &Level43::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &Level43::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &Level43::lowPassFilterFactor)
      .field("lowPassValue", &Level43::lowPassValue);
}
