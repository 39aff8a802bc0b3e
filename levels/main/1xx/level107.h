#pragma once

#include <map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Five number tiles dragged into five slots; four arrangements are right.
// A tile on a slot shows its picture there until its trigger leaves it.
class Level107 : public engine::Component {
 public:
  // The tiles; each carries a DraggableItem and its picture as first child.
  std::vector<engine::Handle<TriggerEmitter>> numbers;
  std::vector<engine::Handle<engine::GameObject>> places;  // the slots, tagged "Enemy", by slot index
  // The slot each tile stands on; an empty handle is none.
  std::map<const TriggerEmitter*, engine::Handle<engine::GameObject>> positions;
  // Entry i: the slot index where tile i must stand.
  std::vector<int> correct1{0, 1, 2, 3, 4};
  std::vector<int> correct2{0, 3, 4, 1, 2};
  std::vector<int> correct3{0, 3, 2, 1, 4};
  std::vector<int> correct4{0, 1, 4, 3, 2};

  static constexpr float kWinDelay = 1;

  void Start() override;
  void LateUpdate() override;
  bool Won() const;

 private:
  void Entered(TriggerEmitter& tile, engine::Collider2D& other);
  void Left(TriggerEmitter& tile, engine::Collider2D& other);
  void Dropped(TriggerEmitter& tile);
  bool won_ = false;
};

// Registers Level107 and the fields a scene fills.
void register_level107(engine::TypeRegistry& r);
