#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/animation_curve.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The girl dragged against the shelf shakes it; she must step back before
// she can push again, and the second push knocks the chips off.
class Fitness1 : public LevelBase {
 public:
  engine::AudioClipRef cipsAudio;  // the chips falling
  engine::AudioClipRef hit1Audio;  // the first push
  engine::Handle<engine::GameObject> raf;   // the shelf
  engine::Handle<engine::GameObject> girl;  // with a DraggableItem
  engine::AnimationCurve curve;             // the wobble's ease
  engine::Handle<engine::GameObject> ketchup;
  float pos1 = 0;    // at or left of it she has stepped back
  float pos2 = 100;  // at or right of it she pushes
  int count = 0;
  int state = 0;  // 0: ready to push, 1: pushed, must step back
  engine::Handle<engine::GameObject> chips, chipsTarget;
  engine::Handle<engine::GameObject> face1, face2;

  static constexpr float kShake = 5, kShakeSeconds = 0.1f;
  static constexpr float kWobbleAngle = 5, kWobbleSeconds = 0.5f;
  static constexpr float kFallSeconds = 1, kFallTurn = 124.36f;

  void Update() override;

 private:
  void Push();
  void Wobble(engine::GameObject& item);
  void Fall();
};

// Registers Fitness1 and the fields a scene fills.
void register_fitness1(engine::TypeRegistry& r);
