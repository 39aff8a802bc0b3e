/*
 * Records in positions which slot each tile touches and checks the arrangement whenever a tile
 * enters one. Entered and Left keep that map from the tiles' trigger events; LateUpdate holds a
 * tile's picture over its slot while the tile itself is still being dragged, and Dropped then
 * moves the tile there too. Won reads the map in the order of numbers and compares it with the
 * four tables. The map's keys and the listeners hold plain pointers to the tiles, so the tiles
 * must live as long as they are used here.
 */
#include "levels/main/1xx/level107.h"

#include <cstddef>

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

namespace {
engine::Transform* PictureOf(const TriggerEmitter& tile) {
  engine::Transform& t = tile.transform();
  return t.childCount() > 0 ? t.child(0) : nullptr;
}
// Centres the picture on its own tile again in x and y and keeps its z.
void PictureHome(const TriggerEmitter& tile) {
  if (engine::Transform* picture = PictureOf(tile)) picture->setLocalPosition({0, 0, picture->localPosition().z});
}
}  // namespace

void Level107::Start() {
  for (const auto& h : numbers) {
    TriggerEmitter* tile = SceneRefs::Need(h, *this, "numbers");
    if (!tile) continue;
    positions[tile] = nullptr;
    tile->OnTriggerEnter2d.addListener([this, tile](engine::Collider2D& other) { Entered(*tile, other); }, this);
    tile->OnTriggerExit2d.addListener([this, tile](engine::Collider2D& other) { Left(*tile, other); }, this);
    if (auto* drag = tile->getComponent<DraggableItem>())
      drag->DragEndedEvent.addListener([this, tile] { Dropped(*tile); }, this);
    else
      engine::logError("{}: tile '{}' has no DraggableItem", name(), tile->gameObject().name());
  }
}

void Level107::Entered(TriggerEmitter& tile, engine::Collider2D& other) {
  if (!other.compareTag("Enemy")) return;
  positions[&tile] = &other.gameObject();
  AudioManager::PlaySnap();
  // The test runs on entering, not on dropping, so the last tile can win while still held. won_
  // keeps later contacts from scheduling a second win.
  if (won_ || !Won()) return;
  won_ = true;
  for (const auto& h : numbers)
    if (TriggerEmitter* t = h.get())
      if (auto* drag = t->getComponent<DraggableItem>()) drag->setEnabled(false);
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void Level107::Left(TriggerEmitter& tile, engine::Collider2D& other) {
  auto it = positions.find(&tile);
  // Only leaving the recorded slot counts. If a tile enters slot B before it has left slot A, the
  // entry already holds B, and the late exit from A must not clear it.
  if (it == positions.end() || it->second.get() != &other.gameObject()) return;
  it->second = nullptr;
  PictureHome(tile);
}

void Level107::Dropped(TriggerEmitter& tile) {
  auto it = positions.find(&tile);
  engine::GameObject* slot = it == positions.end() ? nullptr : it->second.get();
  // A tile released away from the slots stays where it is.
  if (!slot) return;
  PictureHome(tile);
  engine::Vec3 at = slot->transform().position();
  tile.transform().setPosition({at.x, at.y, tile.transform().position().z});
}

void Level107::LateUpdate() {
  for (const auto& [tile, slot] : positions) {
    engine::GameObject* s = slot.get();
    engine::Transform* picture = s ? PictureOf(*tile) : nullptr;
    if (!picture) continue;
    engine::Vec3 at = s->transform().position();
    // The picture is the tile's child and moves along with it, so its world position has to be set
    // again every frame.
    picture->setPosition({at.x, at.y, picture->position().z});
  }
}

bool Level107::Won() const {
  std::vector<const engine::GameObject*> slotOf;
  for (const auto& h : numbers) {
    auto it = positions.find(h.get());
    const engine::GameObject* slot = it == positions.end() ? nullptr : it->second.get();
    // One tile without a slot is enough to fail, before a table is looked at.
    if (!slot) return false;
    slotOf.push_back(slot);
  }
  // Entry i of a table names the slot of tile i: with correct2 as {0, 3, 4, 1, 2}, tile 1 must
  // stand on places[3] and tile 2 on places[4]. A table with fewer entries than there are tiles
  // does not match.
  auto matches = [&](const std::vector<int>& table) {
    if (table.size() < slotOf.size()) return false;
    for (std::size_t i = 0; i < slotOf.size(); ++i) {
      auto k = static_cast<std::size_t>(table[i]);
      // The range is checked before places is indexed; a negative entry would have become a huge
      // index in the cast.
      if (table[i] < 0 || k >= places.size() || places[k].get() != slotOf[i]) return false;
    }
    return true;
  };
  return matches(correct1) || matches(correct2) || matches(correct3) || matches(correct4);
}

void register_level107(engine::TypeRegistry& r) {
  r.type<Level107>("Level107")
      .field("numbers", &Level107::numbers)
      .field("places", &Level107::places)
      .field("correct1", &Level107::correct1)
      .field("correct2", &Level107::correct2)
      .field("correct3", &Level107::correct3)
      .field("correct4", &Level107::correct4);
}
