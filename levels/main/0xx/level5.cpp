/*
 * Answers taps on three sky objects: sun and cloud show the wrong effect and can be tapped again,
 * while ay shows the correct effect and is disabled. The win is tied to the end of that effect,
 * and the explainer is switched on separately after its own delay.
 */
#include "levels/main/0xx/level5.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level5::Start() {
  auto wrong = [this](engine::Button& b) { LevelEffects::Wrong(wrongPrefab, b.gameObject(), gameObject()); };
  SceneRefs::OnClick(sun, *this, "sun", wrong);
  SceneRefs::OnClick(cloud, *this, "cloud", wrong);
  SceneRefs::OnClick(ay, *this, "ay", [this](engine::Button& moon) {
    moon.setInteractable(false);
    // The win hangs on the effect being destroyed, so its time also sets how long the explainer
    // can be read: with the defaults it appears at 0.5 and the effect's time is 3.
    if (auto* effect = LevelEffects::Show(correctPrefab, moon.gameObject(), gameObject()))
      effect->SetTime(correctSeconds).WinOnDestroyed();
    // Scheduled outside the check above, so the explainer appears even when no effect could be
    // shown.
    ExtensionMethods::WaitAndDo(this, explainerDelay, [this] {
      if (auto* e = SceneRefs::Need(explainer, *this, "explainer")) e->setActive(true);
    });
  });
}

void register_level5(engine::TypeRegistry& r) {
  r.type<Level5>("Level5")
      .field("wrongPrefab", &Level5::wrongPrefab)
      .field("correctPrefab", &Level5::correctPrefab)
      .field("explainer", &Level5::explainer)
      .field("sun", &Level5::sun)
      .field("cloud", &Level5::cloud)
      .field("ay", &Level5::ay)
      .field("correctSeconds", &Level5::correctSeconds)
      .field("explainerDelay", &Level5::explainerDelay);
}
