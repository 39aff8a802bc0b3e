/*
 * Keeps a grid of tiles in items and slides them by swapping neighbours, while a lion dragged onto
 * its goal wins. The swipe options lead to four direction methods, which all go to Swipe; it finds
 * the tile's index, checks the edges, moves the tiles on screen and swaps them in items. The
 * vector changes at once while the slide takes time, so a running slide is completed before the
 * next one starts.
 */
#include "levels/main/1xx/level195.h"

#include <array>
#include <utility>

#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level195::Start() {
  using Handler = void (Level195::*)(SwipeableItem&);
  // Per option index; the scene gives each option its angle window.
  constexpr std::array<Handler, 5> kByOption = {&Level195::SwipeUp, &Level195::SwipeRight, &Level195::SwipeDown,
                                                &Level195::SwipeDown, &Level195::SwipeLeft};
  for (const auto& cell : items) {
    SwipeableItem* tile = cell.get();
    if (!tile) continue;
    engine::Handle<SwipeableItem> handle(*tile);
    // Bounded by both sizes, so options past the fifth get no listener.
    for (std::size_t o = 0; o < tile->swipeOptions.size() && o < kByOption.size(); ++o)
      tile->swipeOptions[o].onSwiped.addListener(
          [this, handle, fn = kByOption[o]] {
            if (SwipeableItem* t = handle.get()) (this->*fn)(*t);
          },
          this);
  }
  LevelDrops::OnEnter(lion, *this, "lion", [this](engine::Collider2D& other) {
    if (TriggerEmitter* l = lion.get()) Arrived(*l, other);
  });
}

void Level195::SwipeUp(SwipeableItem& item) { Swipe(item, 0, -1); }
void Level195::SwipeDown(SwipeableItem& item) { Swipe(item, 0, 1); }
void Level195::SwipeLeft(SwipeableItem& item) { Swipe(item, -1, 0); }
void Level195::SwipeRight(SwipeableItem& item) { Swipe(item, 1, 0); }

void Level195::Swipe(SwipeableItem& item, int dx, int dy) {
  // One stroke moves a tile once: a finger that curves on into a second
  // option's window in the same press is not a second swipe.
  if (item.isEventSent) return;
  // Searched anew on each swipe, because a tile's index changes with every swap.
  int i = -1;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k].get() == &item) i = static_cast<int>(k);
  if (i < 0 || static_cast<int>(items.size()) < kCells) return;
  const int row = i / kColumns, column = i % kColumns;
  // Row and column are checked apart: index 5 (row 1, column 2) plus 1 is 6, a valid index but in
  // the next row. A swipe down from 5 passes and gives 8.
  if (row + dy < 0 || row + dy >= kCells / kColumns || column + dx < 0 || column + dx >= kColumns) return;
  const int j = i + dy * kColumns + dx;

  // The steps are relative, so they must start from a tile's final place; begun in the middle of a
  // slide, they would leave the tiles off the grid.
  engine::tween::TweenSystem::of(context()).complete(kMoveId);
  item.transform().setAsLastSibling();
  // Anchored y grows upwards, rows downwards.
  const engine::Vec2 step{kCellSize * static_cast<float>(dx), -kCellSize * static_cast<float>(dy)};
  // An empty neighbour has nothing to move; the swap below still carries the empty cell to the
  // swiped tile's old index.
  if (SwipeableItem* other = items[static_cast<std::size_t>(j)].get())
    engine::tween::anchorPos(other->transform(), step * -1.0f, kSlideSeconds)
        .setRelative()
        .setId(kMoveId)
        .setTarget(&other->gameObject());
  engine::tween::anchorPos(item.transform(), step, kSlideSeconds)
      .setRelative()
      .setId(kMoveId)
      .setTarget(&item.gameObject());
  std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
  PlayLevelClip(*this, slideSound);
}

void Level195::Arrived(TriggerEmitter& lionEmitter, engine::Collider2D& goal) {
  DraggableItem* item = LevelDrops::ItemOf(lionEmitter, *this);
  // The item is switched off at the first arrival, so a further contact cannot win again.
  if (!item || !item->enabled()) return;
  item->setEnabled(false);
  const engine::Vec3 p = goal.transform().position();
  LevelDrops::PutAt(lionEmitter.transform(), {p.x, p.y});
  PlayLevelClip(*this, snapSound);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level195(engine::TypeRegistry& r) {
  r.type<Level195>("Level195")
      .field("slideSound", &Level195::slideSound)
      .field("snapSound", &Level195::snapSound)
      .field("lion", &Level195::lion)
      .field("items", &Level195::items);
}
