/*
 * Start ties each animal button to one of two handlers: aslan goes to Right, the others to Wrong.
 * Both handlers show an icon at the button that was clicked.
 */
#include "levels/main/0xx/level0.h"

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level0::Start() {
  SceneRefs::OnClick(aslan, *this, "aslan", [this](engine::Button& b) { Right(b); });
  // One handler serves several buttons because the clicked button is passed in, so the icon lands
  // on the right animal.
  auto wrong = [this](engine::Button& b) { Wrong(b); };
  SceneRefs::OnClick(fil, *this, "fil", wrong);
  SceneRefs::OnClick(fare, *this, "fare", wrong);
  SceneRefs::OnClick(slot, *this, "slot", wrong);
  // The zebra is optional.
  if (zebra) SceneRefs::OnClick(zebra, *this, "zebra", wrong);
}

void Level0::Right(engine::Button& lion) {
  // Locked before the prefab lookup, so the lion takes no second click even when correctIconPrefab
  // is unset. Wrong animals stay clickable.
  lion.setInteractable(false);
  if (auto* icon = SceneRefs::Need(correctIconPrefab, *this, "correctIconPrefab"))
    LevelEffects::ShowIcon(*this, *icon, lion.gameObject(), gameObject(), 1.0f, true);
}

void Level0::Wrong(engine::Button& animal) {
  if (auto* icon = SceneRefs::Need(wrongIconPrefab, *this, "wrongIconPrefab"))
    LevelEffects::ShowIcon(*this, *icon, animal.gameObject(), gameObject(), 1.0f, false);
}

void register_level0(engine::TypeRegistry& r) {
  r.type<Level0>("Level0")
      .field("wrongIconPrefab", &Level0::wrongIconPrefab)
      .field("correctIconPrefab", &Level0::correctIconPrefab)
      .field("fil", &Level0::fil)
      .field("aslan", &Level0::aslan)
      .field("fare", &Level0::fare)
      .field("slot", &Level0::slot)
      .field("zebra", &Level0::zebra);
}
