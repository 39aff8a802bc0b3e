#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class BoxCollider2D;
class TypeRegistry;
}  // namespace engine

// A big key and a house far away: pinched up to scale 0.85 or more, the
// house is near enough for the key to be dragged into its door.
class Level245 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  engine::Handle<TriggerEmitter> key;            // with a DraggableItem
  engine::Handle<engine::BoxCollider2D> house;  // the house's own scale switches it

  static constexpr float kNearEnough = 0.85f, kWinDelay = 1;

  void Start() override;
  void Update() override;

 private:
  bool unlocked_ = false;
};

// Registers Level245 and the fields a scene fills.
void register_level245(engine::TypeRegistry& r);
