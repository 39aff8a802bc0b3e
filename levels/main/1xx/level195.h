#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class TypeRegistry;
}  // namespace engine

// Crates on a 3 by 3 grid stand between a lion and its goal. A swipe on a
// crate swaps it with the cell beside it in that direction (a crate or an
// empty cell); once a way is open the lion is dragged through to its goal.
class Level195 : public engine::Component {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kCells = 9;
  static constexpr float kCellSize = 165;  // canvas units
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr const char* kMoveId = "move";
  static constexpr float kWinDelay = 1;

  engine::AudioClipRef slideSound;
  engine::AudioClipRef snapSound;
  engine::Handle<TriggerEmitter> lion;
  // The cells in row order (index = row * 3 + column, rows from the top);
  // an empty cell holds none.
  std::vector<engine::Handle<SwipeableItem>> items;

  void Start() override;

  void SwipeUp(SwipeableItem& item);
  void SwipeDown(SwipeableItem& item);
  void SwipeLeft(SwipeableItem& item);
  void SwipeRight(SwipeableItem& item);

 private:
  // Swaps item with its neighbour dx columns and dy rows (down) away.
  void Swipe(SwipeableItem& item, int dx, int dy);
  void Arrived(TriggerEmitter& lionEmitter, engine::Collider2D& goal);
};

// Registers Level195 and the fields a scene fills.
void register_level195(engine::TypeRegistry& r);
