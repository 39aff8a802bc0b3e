/*
 * Keeps draggable items within a vertical range, stretches springs to follow them and wins when
 * the key enters a trigger. Start collects the items' objects in itemsRT, and Level184::LateUpdate
 * clamps their heights from that list. Level184_yay works on its own: each one reads its target's
 * position and sets its own height from it. The two classes share nothing but the items'
 * positions.
 */
#include "levels/main/1xx/level184.h"

#include <algorithm>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_sound.h"

void Level184::Start() {
  // itemsRT is a registered field and may already hold entries, so it is emptied before being
  // built again from items.
  itemsRT.clear();
  for (DraggableItem* item : SceneRefs::NeedAll(items, *this, "items")) {
    if (!item) continue;
    itemsRT.emplace_back(item->gameObject());
    item->DragStartedEvent.addListener([this] { PlayLevelClip(*this, yayPressSound); }, this);
    item->DragEndedEvent.addListener([this] { PlayLevelClip(*this, yayReleaseSound); }, this);
  }
  LevelDrops::OnEnter(key, *this, "key", [this](engine::Collider2D&) { Unlocked(); });
}

void Level184::LateUpdate() {
  for (const auto& h : itemsRT)
    if (engine::GameObject* g = h.get()) {
      engine::Transform& t = g->transform();
      engine::Vec2 p = t.anchoredPosition();
      // Only y is limited; x passes through. std::clamp requires itemsMiny to be no greater than
      // itemsMaxy. With limits of -300 and 100, an item pulled to -350 is set back to -300.
      t.setAnchoredPosition({p.x, std::clamp(p.y, itemsMiny, itemsMaxy)});
    }
}

void Level184::Unlocked() {
  // The key can enter more than one collider, and only the first entry may win.
  if (over) return;
  over = true;
  LevelDrops::WinAfter(*this, kWinDelay);
  if (TriggerEmitter* k = key.get()) k->gameObject().setActive(false);
  PlayLevelClip(*this, doorOpenSound);
}

void Level184_yay::Start() { rt = engine::Handle<engine::GameObject>(gameObject()); }

void Level184_yay::LateUpdate() {
  engine::GameObject* item = target.get();
  engine::GameObject* own = rt.get();
  if (!item || !own) return;
  engine::Transform& spring = own->transform();
  // The height is the distance from the spring's anchored y down to the item's: 400 and 150 give
  // 250. This holds while both are anchored against the same reference and the item hangs below
  // the spring.
  spring.setSizeDelta({spring.sizeDelta().x, spring.anchoredPosition().y - item->transform().anchoredPosition().y});
}

void register_level184(engine::TypeRegistry& r) {
  r.type<Level184>("Level184")
      .field("itemsMiny", &Level184::itemsMiny)
      .field("itemsMaxy", &Level184::itemsMaxy)
      .field("yayPressSound", &Level184::yayPressSound)
      .field("yayReleaseSound", &Level184::yayReleaseSound)
      .field("doorOpenSound", &Level184::doorOpenSound)
      .field("key", &Level184::key)
      .field("items", &Level184::items)
      .field("itemsRT", &Level184::itemsRT)
      .field("over", &Level184::over);
  r.type<Level184_yay>("Level184_yay").field("target", &Level184_yay::target).field("rt", &Level184_yay::rt);
}
