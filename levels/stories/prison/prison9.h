#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The lock picked pin by pin: the chisel opens its close-up, and each pin
// pushed high enough stays set, in the order second, fourth, third, first;
// any other pin drops them all. The last one opens the door and Andy walks
// out. The level has no fail.
class Prison9 : public LevelBase {
 public:
  engine::AudioClipRef openDoorAudio, goToDoorAudio, yayOpenAudio, yayCloseAudio;
  engine::Handle<engine::GameObject> andy, andyTarget;
  engine::Handle<TriggerEmitter> chisel;  // with a DraggableItem
  engine::Handle<engine::GameObject> pop;  // the lock's close-up
  engine::Handle<engine::GameObject> face1, face2, door1, door2;
  std::vector<engine::Handle<engine::GameObject>> yays;  // a spring above each pin
  std::vector<engine::Handle<engine::GameObject>> pins;  // each with a DraggableItem
  engine::Handle<engine::GameObject> chiselBig;
  float chiselBigAnimDur = 2;
  std::vector<bool> snaps;  // the pin is set

  // Pins released at or above kSetFrom stay set at kSetY, the rest drop to kDownY.
  static constexpr float kSetFrom = 140, kSetY = 150, kDownY = -10;
  static constexpr int kOrder[] = {1, 3, 2, 0};
  static constexpr float kToDoorAfter = 0.75f, kWalkSeconds = 1, kOpenAfter = 0.75f;

  void Start() override;
  void LateUpdate() override;

 private:
  void PinReleased(int k);
  bool InOrder(int k) const;
  void DropAll();
  void Open();

  engine::tween::TweenRef t;  // the big chisel's sway
};

// Registers Prison9 and the fields a scene fills.
void register_prison9(engine::TypeRegistry& r);
