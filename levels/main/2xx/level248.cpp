/*
 * Counts tapped spots and wins when the count equals the number of entries in btns. Start wires
 * each spot to Found, which retires the spot, marks it and counts it. The nut's trigger is wired
 * separately: it swaps the nut for the squirrel and leaves count alone.
 */
#include "levels/main/2xx/level248.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level248::Start() {
  LevelDrops::OnEnter(nut, *this, "nut", [this](engine::Collider2D&) {
    if (TriggerEmitter* n = nut.get()) n->gameObject().setActive(false);
    if (engine::GameObject* s = SceneRefs::Need(squirrel, *this, "squirrel")) s->setActive(true);
  });
  for (ButtonExtended* spot : SceneRefs::NeedAll(btns, *this, "btns"))
    if (spot) spot->onPress().addListener([this, spot] { Found(*spot); }, this);
}

void Level248::Found(ButtonExtended& spot) {
  // A spot must count only once, since a second tap on it would bring the total up with another
  // spot still unfound.
  spot.interactable = false;
  // The found spot's image no longer catches taps, so they can reach whatever lies behind it.
  if (auto* image = spot.getComponent<engine::Image>()) image->setRaycastTarget(false);
  if (AutoDestroySelf* mark = LevelEffects::Show(LevelEffects::correctPrefab(), spot.gameObject(), spot.gameObject())) {
    mark->SetTime(kMarkSeconds);
    mark->transform().setLocalScale({1, 1, 1});
  }
  ++count;
  // With five spots, the fifth find makes count 5 and wins.
  if (count == static_cast<int>(btns.size()))
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void register_level248(engine::TypeRegistry& r) {
  r.type<Level248>("Level248")
      .field("btns", &Level248::btns)
      .field("nut", &Level248::nut)
      .field("squirrel", &Level248::squirrel)
      .field("count", &Level248::count);
}
