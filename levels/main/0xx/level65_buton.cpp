/*
 * Handles a tap on its own button by showing the circle and, after kWinDelay, the win effect under
 * the parent object.
 */
#include "levels/main/0xx/level65_buton.h"

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level65_Buton::Start() {
  button_ = engine::Handle<engine::Button>(getComponent<engine::Button>());
  SceneRefs::OnClick(button_, *this, "its own Button", [this](engine::Button&) { Clicked(); });
}

void Level65_Buton::Clicked() {
  // Switched off first, so a second tap cannot start a second wait and a second win.
  if (auto* b = button_.get()) b->setInteractable(false);
  if (auto* c = SceneRefs::Need(circle, *this, "circle")) c->setActive(true);
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    // Looked up when the wait ends; an object with no parent shows no win.
    if (auto* parent = gameObject().parent())
      LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), *parent);
  });
}

void register_level65_buton(engine::TypeRegistry& r) {
  r.type<Level65_Buton>("Level65_Buton").field("circle", &Level65_Buton::circle);
}
