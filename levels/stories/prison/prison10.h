#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Out in the laundry cart: the lid swiped open, the four towels swiped
// out, Andy dragged in; the lid shuts, the laundry man pushes the cart out
// and the truck drives off. The level has no fail.
class Prison10 : public LevelBase {
 public:
  engine::AudioClipRef closeKapakAudio, goInAudio, havluAudio, openKapakAudio;
  engine::Handle<engine::GameObject> guy, guyTarget;
  engine::Handle<TriggerEmitter> andy;  // with a DraggableItem
  engine::Handle<SwipeableItem> kapak;  // the lid
  std::vector<engine::Handle<SwipeableItem>> pillows;  // the towels, off until the lid is open
  int count = 0;  // towels thrown out
  engine::Handle<engine::GameObject> car, carTarget;

  static constexpr int kTowels = 4;
  static constexpr float kLidRise = 150, kLidSeconds = 1, kThrow = 150, kThrowSeconds = 0.75f, kInSeconds = 1,
                         kCloseSoundAfter = 0.5f, kPushSeconds = 1, kDriveSeconds = 1.5f, kDriveDelay = 0.75f,
                         kWinAfter = 2.5f;

  void Start() override;

 private:
  void LidSwiped();
  void TowelSwiped(SwipeableItem& towel);
  void AndyOver(const engine::Collider2D& other);
};

// Registers Prison10 and the fields a scene fills.
void register_prison10(engine::TypeRegistry& r);
