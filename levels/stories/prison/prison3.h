#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The ball game: with the ball in his hands Andy keeps jumping, and a tap
// throws it. Thrown near the top of a jump it lands in the hoop (a win);
// low in the jump it misses and the level fails.
class Prison3 : public LevelBase {
 public:
  engine::AudioClipRef successAudio1, successAudio2, failAudio, jumpAudio;
  float jumpY = 100;   // the throw's jump power
  float speed = 100;   // the throw's duration, seconds
  float andy2Y = 50;   // anchored y at the top of Andy's jump
  engine::Handle<engine::GameObject> andy1, andy2;
  engine::Handle<ButtonExtended> andyBtn;
  engine::Handle<engine::GameObject> ball, arm;
  engine::Handle<TriggerEmitter> ball0;  // the loose ball, with a DraggableItem
  engine::Handle<engine::GameObject> ballTarget, ballTargetWrong;
  engine::Handle<engine::GameObject> face1, face2, guys1, guys2;
  bool isInHand = true;
  bool win = false;

  // How far below the top a throw still counts as high.
  static constexpr float kHighEnough = 50;
  static constexpr float kJumpSeconds = 1, kDropSeconds = 1, kFailAfter = 1.5f, kWinAfter = 2.5f;

  void Start() override;
  void LateUpdate() override;

 private:
  void BallInHands();
  void Jump();
  void Throw();

  engine::Vec2 ballOffset{}, armOffset{};
  float ballY = 0;
};

// Registers Prison3 and the fields a scene fills.
void register_prison3(engine::TypeRegistry& r);
