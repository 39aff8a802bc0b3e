#include "levels/main/2xx/level270.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level270::Start() {
  if (DraggableItem* item = SceneRefs::Need(di, *this, "di")) diRT = &item->transform();
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn"))
    b->onPressExtended().addListener([this, b](const engine::PointerEventData& data) { Pressed(*b, data); },
                                     this);
}

void Level270::Update() {
  // The item may be gone with the scene before this object.
  canClick = di.get() && diRT && diRT->anchoredPosition().y >= maxY;
}

void Level270::Pressed(ButtonExtended& button, const engine::PointerEventData& data) {
  DraggableItem* item = di.get();
  if (!canClick) {
    // Too low to count: the press lifts the item instead, and that drag
    // is never ended here.
    engine::PointerEventData copy = data;
    if (item) item->OnPointerDown(&copy);
    return;
  }
  button.interactable = false;
  LevelEffects::Win(LevelEffects::correctPrefab(), button.gameObject(), gameObject());
  if (item) item->setEnabled(false);
}

void register_level270(engine::TypeRegistry& r) {
  r.type<Level270>("Level270")
      .field("maxY", &Level270::maxY)
      .field("di", &Level270::di)
      .field("btn", &Level270::btn)
      .field("canClick", &Level270::canClick);
}
