#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The helicopter and the tank: the helicopter flies right and hovers while
// it touches the tank's aim; the left control then shoots it down, the right
// one turns the tank on the agent, and a helicopter past the tank gets away.
class Agent18 : public LevelBase {
 public:
  engine::AudioClipRef hitAudio;
  engine::Handle<engine::GameObject> tank, tankLeft, tankRight;  // ahead, turned left, turned right
  engine::Handle<ButtonExtended> legLeft, legRight;
  engine::Handle<engine::GameObject> agent, agentDead;
  engine::Handle<TriggerEmitter> copter;
  engine::Handle<engine::GameObject> copterRT;  // taken when the scene starts
  float copterSpeed = 150;
  bool isTouching = false;  // the helicopter is on "tank": it hovers
  engine::Handle<engine::GameObject> exp;

  static constexpr float kEscapeX = 200, kFallSpeed = 200, kFallTo = -5000, kSpinSeconds = 1;

  void Start() override;
  void Update() override;

 private:
  void Left();
  void Right();
};

// Registers Agent18 and the fields a scene fills.
void register_agent18(engine::TypeRegistry& r);
