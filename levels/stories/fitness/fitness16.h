#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Balance: the girl keeps tipping away from upright. A swipe of the left pad
// sends her drift towards negative angles, of the right pad towards positive
// ones; ten seconds between the limits win, a limit reached loses.
class Fitness16 : public LevelBase {
 public:
  engine::AudioClipRef touchAudio;
  engine::Handle<SwipeableItem> btnL, btnR;
  std::vector<engine::Handle<engine::GameObject>> items;  // what tilts
  float angle = 0;
  float angleMax = 45, angleMin = -60;
  float speed = 10;     // degrees a second away from upright; ten times that back towards it
  bool isLeft = true;   // the drift goes towards positive angles
  float timer = 0, timerMax = 10;

  static constexpr float kBackFactor = 10, kFailAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Drift(bool towardsPositive);
};

// Registers Fitness16 and the fields a scene fills.
void register_fitness16(engine::TypeRegistry& r);
