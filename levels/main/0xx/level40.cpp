/*
 * Sends dragged items back to where they started, and plays the ending when something touches the
 * balloon. Start records a position for each item and wires its return to SendBack. The trigger on
 * level40_balon calls Bom, which runs once and chains three waits through the boy, the heart and
 * the win.
 */
#include "levels/main/0xx/level40.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level40::Start() {
  // The list is also a registered field, so it may arrive filled; leftovers would shift the
  // indices.
  itemsStartPoses.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    DraggableItem* item = items[i].get();
    // A missing item still gets an entry, so one index fits both lists: with item 1 missing, the
    // position of item 2 is still at index 2.
    itemsStartPoses.push_back(item ? item->transform().position().xy() : engine::Vec2{});
    if (!item) {
      engine::logError("{}: item {} of items is missing", name(), i);
      continue;
    }
    // Captures the index and not the pointer, so SendBack looks the item up again and skips one
    // that is gone.
    LevelMechanisms::WireReturn(*this, *item, item->gameObject(), [this, i] { SendBack(i); });
  }
}

void Level40::SendBack(std::size_t index) {
  DraggableItem* item = index < items.size() ? items[index].get() : nullptr;
  if (!item || index >= itemsStartPoses.size()) return;
  engine::Vec2 p = itemsStartPoses[index];
  // Speed-based, so returnSpeed is a rate and not a duration: at 5, an item 10 units away takes 2
  // s. The target z is 0, since only x and y were recorded.
  engine::tween::move(item->transform(), {p.x, p.y, 0}, returnSpeed).setSpeedBased().setId(&item->gameObject());
}

void Level40::Bom() {
  if (over) return;
  // Set before the first wait, so further touches can't start the sequence again.
  over = true;
  if (auto* b = SceneRefs::Need(balon, *this, "balon")) b->setSprite(bomImage.name);
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  // Each wait starts inside the one before it, so the steps keep their order: the boy smiles after
  // one stepSeconds, the heart shows after two and the win comes after three.
  ExtensionMethods::WaitAndDo(this, stepSeconds, [this] {
    if (engine::Image* b = SceneRefs::Need(boy, *this, "boy")) {
      if (auto* source = b->getComponent<engine::AudioSource>()) source->play();
      b->setSprite(smile.name);
      // The count is checked first because a boy without children has nothing to hide.
      if (b->gameObject().childCount() > 0) b->gameObject().child(0)->setActive(false);
    }
    ExtensionMethods::WaitAndDo(this, stepSeconds, [this] {
      if (engine::GameObject* h = SceneRefs::Need(heart, *this, "heart")) h->setActive(true);
      ExtensionMethods::WaitAndDo(this, stepSeconds,
                                  [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
    });
  });
}

void level40_balon::OnTriggerEnter2D(engine::Collider2D&) {
  // The field has the same name as the class and hides it here, hence the leading colons on the
  // type.
  if (::Level40* level = SceneRefs::Need(Level40, *this, "Level40")) level->Bom();
}

void register_level40(engine::TypeRegistry& r) {
  r.type<Level40>("Level40")
      .field("items", &Level40::items)
      .field("itemsStartPoses", &Level40::itemsStartPoses)
      .field("boy", &Level40::boy)
      .field("smile", &Level40::smile)
      .field("heart", &Level40::heart)
      .field("balon", &Level40::balon)
      .field("bomImage", &Level40::bomImage)
      .field("over", &Level40::over)
      .field("returnSpeed", &Level40::returnSpeed)
      .field("stepSeconds", &Level40::stepSeconds)
      .method("Bom", &Level40::Bom);
  r.type<level40_balon>("level40_balon").field("Level40", &level40_balon::Level40);
}
