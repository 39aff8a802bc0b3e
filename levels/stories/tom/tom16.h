#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Tom near the monkey drives it round its four posts; thrown while it sits
// at the second post and Tom stands on the special spot, the coconut hits.
class Tom16 : public engine::Component {
 public:
  engine::AudioClipRef monkeyScreamAudio, slideAudio, coconutAudio, coconutAudio2;
  engine::Handle<TriggerEmitter> monkey;
  engine::Handle<ButtonExtended> coconutButton;  // throw
  engine::Handle<engine::GameObject> coconut;
  engine::Handle<engine::GameObject> coconutTargetPos, coconutTargetPosWin;  // a miss, the hit
  engine::Handle<TriggerEmitter> specialPos;
  std::vector<engine::Handle<engine::GameObject>> monkeyPoses;  // posts 0 to 3
  engine::Handle<engine::GameObject> monkeyDizzy;                // hidden at first

  static constexpr int kHitPost = 1;
  static constexpr float kMoveSeconds = 0.5f, kThrowSeconds = 0.5f, kWinAfter = 1;

  void Start() override;

 private:
  void MoveMonkey();
  void Throw();

  int monkeyCurPos = 0;
  bool monkeyMoving = false;
  bool coconutMoving = false;
  engine::Vec2 coconutStartPos{};
  bool isCatOnSpecialPos = false;
};

// Registers Tom16 and the fields a scene fills.
void register_tom16(engine::TypeRegistry& r);
