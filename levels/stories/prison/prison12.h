#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The air vent behind the toilet: the toilet swiped aside, each trip of the
// screwdriver to the vent turns out one of its four screws, and the fourth
// drops the wall panel (a win). The guard patrols as in Prison6; while the
// toilet stands aside as he looks in, Andy is caught.
class Prison12 : public LevelBase {
 public:
  engine::AudioClipRef fallAudio, vidaSokAudio, popAppearAudio, wcSlideAudio;
  float guardMoveDur = 2, guardWaitDur = 2;
  engine::Handle<engine::GameObject> guard, guardTarget;
  engine::Handle<engine::GameObject> disclamer;  // the alarm sign, at scale 0
  float guardXMax = 143, guardXMin = 143;
  float armAngle = -61, armMoveDur = 0.5f;  // unused here
  engine::Handle<engine::GameObject> face1, face2;
  engine::Handle<SwipeableItem> toilet;  // option 0 pushes it aside, option 1 back
  engine::Handle<engine::GameObject> toiletTarget;
  bool isToiletMoved = false;
  engine::Handle<TriggerEmitter> screwDriver;  // with a DraggableItem
  engine::Handle<engine::GameObject> bg2;      // the vent's close-up
  int count = 0;                               // screws out
  std::vector<engine::Handle<engine::GameObject>> vidas;  // the four screws, in the order they come out
  engine::Handle<engine::GameObject> screwDriverBig, duvar1, duvar2;

  static constexpr float kSlideSeconds = 0.5f, kTurnAfter = 0.5f, kTurnSeconds = 1, kTurnToX = -72,
                         kBackAfter = 0.5f;

  void Start() override;
  void Update() override;

 private:
  void Slide(bool aside);
  void AtVent(const engine::Collider2D& other);
  void TripEnds();

  engine::Vec3 guardPos{};
  engine::Vec2 toiletPos{}, screwDriverPos{};
  bool tripRunning = false;  // a screw is being turned out
};

// Registers Prison12 and the fields a scene fills.
void register_prison12(engine::TypeRegistry& r);
