/*
 * Passes the picture group to the shared pinch scaling each frame, and wins when the socks are
 * tapped. The pinch's starting distance and scale are kept in this component's fields from one
 * frame to the next.
 */
#include "levels/main/0xx/level50.h"

#include "core/components/pinchable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level50::Start() {
  // Looked up by name once here; Update uses the plain handle each frame and skips scaling while
  // it is empty.
  SceneRefs::Need(items, *this, "items");
  SceneRefs::OnClick(socks, *this, "socks", [](engine::Button& b) {
    b.setInteractable(false);
    // The socks' button serves both as the effect's source and as the object it shows under.
    LevelEffects::Win(LevelEffects::correctPrefab(), b.gameObject(), b.gameObject());
  });
}

void Level50::Update() {
  if (engine::GameObject* g = items.get())
    PinchableItem::Scale(g->transform(), initialFingersDistance, initialScale, scaleMin, scaleMax, false);
}

void register_level50(engine::TypeRegistry& r) {
  r.type<Level50>("Level50")
      .field("items", &Level50::items)
      .field("socks", &Level50::socks)
      .field("initialFingersDistance", &Level50::initialFingersDistance)
      .field("initialScale", &Level50::initialScale)
      .field("scaleMin", &Level50::scaleMin)
      .field("scaleMax", &Level50::scaleMax);
}
