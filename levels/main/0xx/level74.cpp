/*
 * Wires a single button that wins on its first press; it stops being interactable before the win
 * is shown, so it takes no second press, and a missing explainer doesn't hold the win back.
 */
#include "levels/main/0xx/level74.h"

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level74::Start() {
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button& b) {
    b.setInteractable(false);
    if (auto* e = SceneRefs::Need(explainer, *this, "explainer")) e->setActive(true);
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  });
}

void register_level74(engine::TypeRegistry& r) {
  r.type<Level74>("Level74").field("btn", &Level74::btn).field("explainer", &Level74::explainer);
}
