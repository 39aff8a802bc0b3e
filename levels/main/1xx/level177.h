#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class TypeRegistry;
}  // namespace engine

// Ones: digit pieces showing one are dragged into the two slots (tagged
// "Player"); each snaps in and stays, and the second one wins.
class Level177 : public engine::Component {
 public:
  // Each with a DraggableItem, a label and a box collider.
  std::vector<engine::Handle<TriggerEmitter>> ones;
  int count = 0;

  static constexpr int kSlots = 2;
  static constexpr float kWinDelay = 1.5f;

  void Start() override;

 private:
  void Placed(TriggerEmitter& piece, engine::Collider2D& slot);
};

// Registers Level177 and the fields a scene fills.
void register_level177(engine::TypeRegistry& r);
