#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Andy digs through the wall behind his poster while the dig button is
// held: 6 s of digging finish the hole. Digging while the patrolling guard
// looks in is caught, and the level fails.
class Prison6 : public LevelBase {
 public:
  engine::AudioClipRef hitAudio, paperAudio;
  float guardMoveDur = 2, guardWaitDur = 2;
  float armAngle = -61, armMoveDur = 0.5f;
  engine::Handle<engine::GameObject> guard, guardTarget;
  engine::Handle<engine::GameObject> disclamer;  // the alarm sign, at scale 0
  float guardXMax = 143, guardXMin = 143;        // the look-out zone of the guard's anchored x
  engine::Handle<engine::GameObject> arm, hole;
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::GameObject> poster1, poster2, face1, face2;
  float maxVal = 6;  // seconds of digging that finish the hole
  float curVal = 0;

  static constexpr float kSwing = 10, kSwingSeconds = 0.25f, kHoleFrom = 0.2f;

  void Start() override;
  void Update() override;

 private:
  void Pressed();
  void Released();

  engine::Vec3 guardPos{};
  int i = 0;  // half swings of the arm so far
};

// Registers Prison6 and the fields a scene fills.
void register_prison6(engine::TypeRegistry& r);
