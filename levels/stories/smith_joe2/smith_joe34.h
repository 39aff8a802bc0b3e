#pragma once

#include <functional>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Six enemies and their boss walk at the agent. A tap shoots an enemy; the
// boss only shakes. The button drops the boss through the trapdoor while he
// stands on it; pressed at any other time, or anyone reaching the agent,
// loses.
class SmithJoe34 : public LevelBase {
 public:
  engine::AudioClipRef dieAyudio, bossDieAudio, lidOpenAudio, bulletAudio, laughAudio;
  std::vector<engine::Handle<ButtonExtended>> enemies;  // 0 to 5 the enemies, 6 on the boss
  engine::Handle<TriggerEmitter> agent;
  engine::Handle<TriggerEmitter> hole;
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::GameObject> lid;
  bool isBossOn = false;
  engine::Handle<engine::GameObject> bulletPrefab;  // a hidden bullet, copied for each shot
  float enemySpeed = 100;
  engine::Handle<engine::GameObject> boss2;  // the boss's picture that shakes
  engine::Handle<engine::GameObject> bulletPOs;

  void Start() override;

 private:
  static constexpr int kEnemies = 6;
  engine::GameObject* Bullet(engine::Vec2 to, std::function<void()> hit);
  void ShootEnemy(int i);
  void ShootBoss(int i);
  void Pressed();
  void BossFalls();

  std::vector<engine::tween::TweenRef> walks_;
};

// Registers SmithJoe34 and the fields a scene fills.
void register_smith_joe34(engine::TypeRegistry& r);
