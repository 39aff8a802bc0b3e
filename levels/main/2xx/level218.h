#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A metal detector that beeps at random wherever it is held; the treasure
// lies under the rock: the rock moved off the spot, the shovel there digs
// it up.
class Level218 : public engine::Component {
 public:
  engine::AudioClipRef showelSound;
  engine::Handle<DraggableItem> metalDetector;
  engine::Handle<engine::GameObject> metalSign;  // the detector's light, hidden between beeps
  engine::Handle<TriggerEmitter> holeCollider;   // the treasure spot: the rock is "Enemy", the shovel "Player"
  engine::Handle<engine::GameObject> hole;       // hidden until dug

  void Start() override;
  void Success();

 private:
  // The false signal: after a random pause the light blinks if the detector
  // is held at that moment, and so on for as long as the scene runs.
  void NextSignal();

  bool isRockMoved = false;
  bool dug_ = false;  // the treasure comes up once

  static constexpr float kMinPause = 0.5f, kMaxPause = 2.5f, kBlink = 0.5f, kWinDelay = 1;
};

// Registers Level218 and the fields a scene fills.
void register_level218(engine::TypeRegistry& r);
