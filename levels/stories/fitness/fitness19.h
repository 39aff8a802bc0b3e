#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class FollowRectTransform;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Pull-ups: the girl hanging at the bar is dragged up above the line. Eight
// seconds up in all win, but a stretch of three seconds without a rest makes
// her fall, and the level is lost.
class Fitness19 : public LevelBase {
 public:
  engine::AudioClipRef swishAudio, convertAudio;
  engine::Handle<engine::GameObject> face1, face2;  // normal and straining
  engine::Handle<engine::GameObject> girl1;         // hanging, dragged
  engine::Handle<engine::GameObject> girl2;         // fit
  engine::Handle<engine::GameObject> exp;           // the change
  std::vector<engine::Handle<engine::GameObject>> hands;
  engine::Handle<FollowRectTransform> horBar;
  engine::Handle<engine::Image> bar;  // filled by the time up in all
  float totalTimer = 0, timer = 0;
  float maxY = 15;  // above it she is up
  engine::Handle<engine::GameObject> girl;  // whose height counts
  bool isUp = false;

  static constexpr float kTotalUp = 8, kMaxStretch = 3, kStrain = 2;
  static constexpr float kFallAngle = -45, kFallDrop = -200, kFallSeconds = 1, kWinAfter = 3;

  void Update() override;

 private:
  void HandsOff();
};

// Registers Fitness19 and the fields a scene fills.
void register_fitness19(engine::TypeRegistry& r);
