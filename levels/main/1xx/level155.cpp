/*
 * Turns the first press of the diamond into a win; without a diamond no listener is added.
 */
#include "levels/main/1xx/level155.h"

#include "core/components/button_trigger.h"
#include "core/level_base/scene_refs.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level155::Start() {
  ButtonTrigger* d = SceneRefs::Need(diamond, *this, "diamond");
  if (!d) return;
  d->onPress().addListener(
      [this] {
        if (over) return;
        // Set before the win is shown, so later presses return at the check above.
        over = true;
        LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
      },
      this);
}

void register_level155(engine::TypeRegistry& r) {
  r.type<Level155>("Level155").field("diamond", &Level155::diamond).field("over", &Level155::over);
}
