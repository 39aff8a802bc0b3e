/*
 * Counts presses on hidden buttons and wins when the count reaches the size of the list. An
 * image's raycast flag doubles as the mark for "not found yet".
 */
#include "levels/main/1xx/level167.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level167::Start() {
  for (ButtonExtended* b : SceneRefs::NeedAll(btns, *this, "btns"))
    if (b) b->onPress().addListener([this, b] { Found(*b); }, this);
}

void Level167::Found(ButtonExtended& button) {
  // A found button no longer catches the pointer, so it counts once.
  auto* image = button.getComponent<engine::Image>();
  // A button without an Image can never be counted.
  if (!image || !image->raycastTarget()) return;
  image->setRaycastTarget(false);
  ++count;
  if (button.transform().childCount() > 0) button.transform().child(0)->gameObject().setActive(true);
  // Empty entries are part of size() too, so the list must hold only real, distinct buttons for
  // the count to reach it.
  if (count == static_cast<int>(btns.size())) LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void register_level167(engine::TypeRegistry& r) {
  r.type<Level167>("Level167").field("btns", &Level167::btns).field("count", &Level167::count);
}
