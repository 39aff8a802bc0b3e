/*
 * Start wires three month buttons: feb wins, while march and may share one handler, and the effect
 * appears at the clicked month.
 */
#include "levels/main/0xx/level13.h"

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level13::Start() {
  auto other = [this](engine::Button& month) { LevelEffects::Wrong(wrong, month.gameObject(), gameObject()); };
  SceneRefs::OnClick(march, *this, "march", other);
  SceneRefs::OnClick(may, *this, "may", other);
  SceneRefs::OnClick(feb, *this, "feb", [this](engine::Button& month) {
    // Stops a second click from repeating the win; the wrong months stay clickable.
    month.setInteractable(false);
    LevelEffects::Win(corr, month.gameObject(), gameObject());
  });
}

void register_level13(engine::TypeRegistry& r) {
  r.type<Level13>("Level13")
      .field("wrong", &Level13::wrong)
      .field("corr", &Level13::corr)
      .field("march", &Level13::march)
      .field("feb", &Level13::feb)
      .field("may", &Level13::may);
}
