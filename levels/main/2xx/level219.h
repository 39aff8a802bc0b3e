#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class TriggerEmitter;

namespace engine {
class Animator;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A car waits 1.5 s, then drives off the road and explodes, unless
// something tagged "Player" reaches it first: it stops where it is and the
// level is won. A crash drives it again from the start.
class Level219 : public engine::Component {
 public:
  engine::AudioClipRef carSound, crashSound;
  engine::Handle<TriggerEmitter> car;
  engine::Handle<engine::GameObject> carTarget;  // off the road
  engine::Handle<engine::Animator> expAnim;      // with a state "explosion"

  static constexpr float kWait = 1.5f, kDrive = 1, kTurn = 0.6f, kTurnTo = -40, kWrongDelay = 1, kWinDelay = 1;

  void Start() override;
  engine::Routine CarMove();
  void Success();
  void Res();

 private:
  engine::Vec3 carStartPos{};
  engine::Quat carStartRot{};
  bool isCarSaved = false;
  bool over = false;
  engine::TimerHandle drive;
};

// Registers Level219 and the fields a scene fills.
void register_level219(engine::TypeRegistry& r);
