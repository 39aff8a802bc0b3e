/*
 * Runs the shake test every frame and turns a shake into one of two outcomes, chosen by whether
 * the button is held at that moment. The button's listeners keep pressing up to date, and Start
 * prepares the filter values that Update hands to the detector. The shaked flag locks Shake from
 * the first shake on; a failed try clears it at the end, a win leaves it set.
 */
#include "levels/main/1xx/level104.h"

#include "core/components/button_extended.h"
#include "core/components/shake_detector.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level104::Start() {
  // Comes before the button check, so the shake test has its values even when the button is
  // missing.
  ShakeDetector::Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                         lowPassFilterFactor, lowPassValue);
  ButtonExtended* button = SceneRefs::Need(b, *this, "b");
  if (!button) return;
  button->onPress().addListener([this] { pressing = true; }, this);
  button->onRelease().addListener([this] { pressing = false; }, this);
  // A finger sliding off the hand lets go of the vase.
  button->onExit().addListener([this] { pressing = false; }, this);
}

// The test runs every frame, also after the win; Shake ignores it then.
void Level104::Update() {
  if (ShakeDetector::Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue)) Shake();
}

void Level104::Shake() {
  if (shaked) return;
  shaked = true;
  if (pressing) {
    Play("win");
    ExtensionMethods::WaitAndDo(this, kEffectDelay,
                                [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
    return;
  }
  Play("break");
  // The waits are nested: the wrong effect comes 1.5 s after the shake and the restore 1 s after
  // that, so further shakes are ignored for 2.5 s in all.
  ExtensionMethods::WaitAndDo(this, kEffectDelay, [this] {
    LevelEffects::ShowInside(LevelEffects::wrongPrefab(), gameObject());
    ExtensionMethods::WaitAndDo(this, kRestoreDelay, [this] {
      Play("initial");
      shaked = false;
    });
  });
}

void Level104::Play(const char* state) {
  if (engine::Animator* a = SceneRefs::Need(anim, *this, "anim")) a->play(state);
}

void register_level104(engine::TypeRegistry& r) {
  r.type<Level104>("Level104")
      .field("b", &Level104::b)
      .field("anim", &Level104::anim)
      .field("pressing", &Level104::pressing)
      .field("shaked", &Level104::shaked)
      .field("accelerometerUpdateInterval", &Level104::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &Level104::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &Level104::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &Level104::lowPassFilterFactor)
      .field("lowPassValue", &Level104::lowPassValue)
      .method("Shake", &Level104::Shake);
}
