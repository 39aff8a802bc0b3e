#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The last walk along the wall: a button makes the prisoners walk or stop.
// Walking into the searchlight, or while the guard looks out, they are seen
// and the level fails; the end of the wall is freedom.
class Prison20 : public LevelBase {
 public:
  engine::Handle<engine::AudioSource> moveAS;  // their steps, looped
  engine::AudioClipRef appearAudio;
  engine::Handle<TriggerEmitter> light;  // swept by the scene's tween "light"
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::GameObject> guys;
  engine::Handle<engine::GameObject> walking, stopped, won;  // walking's collider object is "walking"
  std::vector<engine::Handle<engine::GameObject>> moves, movesTargets;
  float speed = 100;
  engine::Handle<engine::GameObject> guard, guardDisc, guardTarget;
  float guardSpeed = 200;  // seconds a walk of the guard
  float guardMaxX = -237;  // he sees them from this anchored x on
  float winX = 115;

  static constexpr float kGuardWaits = 6, kGuardFar = 0.5f, kHop = 50, kHopSeconds = 0.5f, kSignSeconds = 0.75f,
                         kFailAfter = 1.5f, kFlySeconds = 1, kFlyStep = 0.2f, kWinAfter = 3;

  void Start() override;
  void Update() override;

 private:
  void Toggle();
  void Arrive();
  void Lose();
  bool Walking() const;

  engine::Vec2 guardPos{};
};

// Registers Prison20 and the fields a scene fills.
void register_prison20(engine::TypeRegistry& r);
