/*
 * Start wires the taps and prepares the shake filter, whose factor, threshold and running value
 * live in this component's fields. Update feeds the filter each frame, and the first shake hides
 * one monkey and shows monkeySick, whose tap wins.
 */
#include "levels/main/0xx/level18.h"

#include "core/components/shake_detector.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level18::Start() {
  for (auto& monkey : monkeys)
    SceneRefs::OnClick(monkey, *this, "monkeys",
                       [this](engine::Button& b) { LevelEffects::Wrong(wrong, b.gameObject(), gameObject()); });
  SceneRefs::OnClick(monkeySick, *this, "monkeySick", [this](engine::Button& b) {
    // Switched off before the win so that a second tap cannot win again.
    b.setInteractable(false);
    LevelEffects::Win(corr, b.gameObject(), gameObject());
  });
  ShakeDetector::Prepare(accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold,
                         lowPassFilterFactor, lowPassValue);
}

void Level18::Update() {
  // Shaken stands first, so it runs on every frame, even after the swap; with shaked in front, the
  // calls would stop at the first shake.
  if (!ShakeDetector::Shaken(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue) || shaked) return;
  shaked = true;
  // A vector index is not bounds-checked, so the size is tested first: index 4 needs five monkeys,
  // and a list of four logs the error.
  if (monkeys.size() > kHidingMonkey) {
    if (engine::Button* hiding = monkeys[kHidingMonkey].get()) hiding->gameObject().setActive(false);
  } else {
    engine::logError("{}: fewer than {} monkeys, none to hide", name(), kHidingMonkey + 1);
  }
  // This runs even when no monkey could be hidden, so the winning button still appears.
  if (auto* sick = SceneRefs::Need(monkeySick, *this, "monkeySick")) sick->gameObject().setActive(true);
}

void register_level18(engine::TypeRegistry& r) {
  r.type<Level18>("Level18")
      .field("wrong", &Level18::wrong)
      .field("corr", &Level18::corr)
      .field("monkeys", &Level18::monkeys)
      .field("monkeySick", &Level18::monkeySick)
      .field("shaked", &Level18::shaked)
      .field("accelerometerUpdateInterval", &Level18::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &Level18::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &Level18::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &Level18::lowPassFilterFactor)
      .field("lowPassValue", &Level18::lowPassValue);
}
