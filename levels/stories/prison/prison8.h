#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/tween/tween.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Andy digs a tunnel while the dig button is held and two cops walk to and
// fro. A box in a cop's view stops him; the tunnel at full width wins, a
// cop whose view reaches Andy fails the level.
class Prison8 : public LevelBase {
 public:
  engine::Handle<engine::AudioSource> AS;  // the digging, looped
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::GameObject> tunnel;  // its width is the progress
  float tunnelSpeed = 50, tunnelMaxWidth = 500;
  // Each cop carries a TriggerEmitter and a box collider, his view.
  engine::Handle<engine::GameObject> cop1, cop1Target, cop2, cop2Target;
  float cop1Speed = 300, cop2Speed = 100;

  static constexpr float kFailAfter = 1;

  void Start() override;
  void Update() override;

 private:
  engine::tween::TweenRef Walk(engine::GameObject& cop, const engine::GameObject& target, float speed);
  void Watch(engine::GameObject& cop, engine::tween::TweenRef& walk);
  void Seen();
  void StopDigging();

  engine::tween::TweenRef cop1Walk, cop2Walk;
};

// Registers Prison8 and the fields a scene fills.
void register_prison8(engine::TypeRegistry& r);
