#pragma once

#include <functional>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The final fight: the monster throws fireballs at Joe while a skeleton and
// a mummy close in. Joe dragged so that a fireball goes into the air vent
// sends it back at the monster; two returns kill it. The dog knocks the
// skeleton down and the water stops the mummy, each for five seconds.
class Joe21 : public engine::Component {
 public:
  engine::AudioClipRef skelAudio, mummyAudio, fireballDisappearAudio, fireballAppearAudio, monsterDieAudio;
  engine::Handle<engine::GameObject> joe, dog;  // draggable; their colliders' objects are "Joe" and "dog"
  engine::Handle<engine::GameObject> monster, monster2, monster3;  // unhurt, hurt once, dead
  float skeletonSpawnRate = 2, skeletonTimer = 0;
  float skeletonSpeed = 50;
  engine::Vec2 skeletonPos{};
  engine::Handle<TriggerEmitter> skeleton;
  engine::Handle<engine::GameObject> skeletonDead;
  float mummySpawnRate = 4, mummyTimer = 0;
  float mummySpeed = 25;
  engine::Vec2 mummyPos{};
  engine::Handle<TriggerEmitter> mummy;
  engine::Handle<engine::GameObject> mummyDead;
  float fireballSpeed = 75;
  float fireballSpawnrate = 5;  // seconds between throws
  float fireballTimer = 0;
  engine::Handle<TriggerEmitter> fireball;
  engine::Vec2 fireballPos{};
  engine::Handle<engine::GameObject> fireballTarget1, fireballTarget2;  // out of the vent; at the monster
  std::vector<engine::Handle<engine::GameObject>> items;  // drawn by height
  bool over = false, fireballOnMonster = false, resetted = false;

  static constexpr float kThrowReach = 5000, kDownSeconds = 5, kWinAfter = 5;

  void Start() override;
  void Update() override;
  void ShootFireball();

 private:
  void Swallowed();
  void Returned();
  void KnockDown(engine::Handle<TriggerEmitter>& who, engine::Handle<engine::GameObject>& down,
                 const engine::AudioClipRef& sound, engine::Vec2 start);
  void Res();
};

// A fireball that flies on its own in a straight line; the air vent
// swallows it and sends it out again towards target2.
class Joe21_Fireball : public engine::Component {
 public:
  float speed = 75;  // units a second
  std::function<void()> onHitPlayer, onHitMonster;
  engine::Handle<engine::GameObject> target1, target2;
  engine::Vec2 moveDir{};
  bool isFlying = true;
  engine::Handle<engine::GameObject> rt;
  engine::Handle<Joe21> joe21;

  static constexpr float kStepSeconds = 0.75f;

  // Call before its first frame; returns this fireball.
  Joe21_Fireball& Init(engine::Vec2 dir, engine::GameObject* out, engine::GameObject* at, std::function<void()> hitPlayer,
                       std::function<void()> hitMonster, Joe21* level);
  void Start() override;
  void Update() override;

 private:
  void Touched(engine::Collider2D& c);
  bool initialised_ = false;
};

// Registers Joe21, Joe21_Fireball and the fields a scene fills.
void register_joe21(engine::TypeRegistry& r);
