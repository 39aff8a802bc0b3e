/*
 * Checks that pieces reach the target in list order, using count as the index of the next one due.
 * Start records where each piece lies and ties its trigger to its index. Arrived then either
 * settles the piece at its resting place or freezes everything and lets Res start over once the
 * wrong effect is done. Items, startPoses and endPoses share the same index.
 */
#include "levels/main/2xx/level271.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// The draggable sits on the emitter's own object. An index past the end, an empty entry or a
// missing component all give null.
DraggableItem* ItemAt(const std::vector<engine::Handle<TriggerEmitter>>& items, std::size_t i) {
  TriggerEmitter* e = i < items.size() ? items[i].get() : nullptr;
  return e ? e->getComponent<DraggableItem>() : nullptr;
}

}  // namespace

void Level271::Start() {
  std::vector<TriggerEmitter*> pieces = SceneRefs::NeedAll(items, *this, "items");
  // One slot per entry, empty ones too, so that index i means the same piece here and in Res.
  startPoses.assign(pieces.size(), {});
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i]) continue;
    startPoses[i] = pieces[i]->transform().anchoredPosition();
    LevelDrops::FrontOnDrag(*this, LevelDrops::ItemOf(*pieces[i], *this));
    pieces[i]->OnTriggerEnter2d.addListener(
        [this, i](engine::Collider2D& other) {
          // Pieces may touch one another on the way; only a collider with this tag counts as the
          // target.
          if (LevelDrops::Tagged(other, "Player")) Arrived(i);
        },
        this);
  }
}

void Level271::FreezeAll() {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (DraggableItem* item = ItemAt(items, i)) item->setEnabled(false);
}

void Level271::Arrived(std::size_t i) {
  // With count at 1, only item 1 is accepted; items 0 and 2 are wrong. An item past the first four
  // is wrong at any time.
  if (i >= kPieces || i != count) {
    // Nothing can be dragged while the wrong effect shows, so no second arrival gets in before
    // Res.
    FreezeAll();
    LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
    return;
  }
  TriggerEmitter* piece = items[i].get();
  if (!piece) return;
  // Switched off before the move, so the drag can't pull the piece away from its resting place.
  if (DraggableItem* item = ItemAt(items, i)) item->setEnabled(false);
  if (engine::GameObject* rest = i < endPoses.size() ? endPoses[i].get() : nullptr)
    LevelDrops::PutAt(piece->transform(), rest->transform().position().xy());
  else
    engine::logError("{}: no endPoses entry for item {}", name(), i);
  AudioManager::PlaySnap();
  // A piece without a resting place counts too. The first three stop here; the fourth makes count
  // 4 and goes on to the ending.
  if (++count < kPieces) return;
  FreezeAll();
  ExtensionMethods::WaitAndDo(this, kHappyDelay, [this] {
    PlayLevelClip(*this, happySound);
    if (engine::Image* k = SceneRefs::Need(kid, *this, "kid")) k->setSprite(kidHappySprite.name);
    LevelEffects::WinAfter(*this, kWinDelay);
  });
}

void Level271::Res() {
  count = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    TriggerEmitter* piece = items[i].get();
    DraggableItem* item = ItemAt(items, i);
    if (!piece || !item) continue;
    // A piece frozen in mid-drag never got its release, so the flag is cleared before the item is
    // enabled; otherwise it would come back as still held.
    item->dragging = false;
    item->setEnabled(true);
    // Needs the positions stored by Start. Pieces already placed go back as well, since count is 0
    // again.
    piece->transform().setAnchoredPosition(startPoses[i]);
  }
}

void register_level271(engine::TypeRegistry& r) {
  r.type<Level271>("Level271")
      .field("happySound", &Level271::happySound)
      .field("kid", &Level271::kid)
      .field("kidHappySprite", &Level271::kidHappySprite)
      .field("items", &Level271::items)
      .field("endPoses", &Level271::endPoses)
      .method("Res", &Level271::Res);
}
