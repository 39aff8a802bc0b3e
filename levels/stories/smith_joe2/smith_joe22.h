#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Button;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two wolves and an armoured zombie walk at Joe. The shoot button sends an
// arrow at the bobbing target and kills whoever is on it at the click (the
// zombie takes three hits); water on the zombie slows it. Anyone reaching
// Joe's x loses.
class SmithJoe22 : public LevelBase {
 public:
  engine::AudioClipRef waterAudio, arrowReleaseAudio, wolfAudio;
  engine::AudioClipRef skelAudio;  // not played
  engine::Handle<engine::Button> shootBtn;
  engine::Handle<TriggerEmitter> target;
  float targetMaxY = 530;
  float targetSpeed = 1;  // seconds of one bob
  float wolfSpeed = 200, zombieSpeed = 250, zombieSpeedSlow = 100;
  engine::Handle<engine::GameObject> wolf1, wolf2, zombie;
  std::vector<engine::Handle<engine::GameObject>> zombieArmors;
  engine::Handle<engine::GameObject> joe;
  engine::Handle<engine::GameObject> arrow;
  float arrowSpeed = 750;  // not read
  engine::Vec2 arrowPos{};
  engine::Handle<engine::GameObject> arrowParent;
  float reloadDur = 1;
  std::vector<engine::Handle<engine::GameObject>> touches;
  int hits = 0;
  engine::Handle<TriggerEmitter> kova;
  engine::Handle<engine::GameObject> kovaOnZombie, zombieDamlaFx;

  void Start() override;
  void Update() override;

 private:
  void Shoot();
  void ArrowArrived(engine::GameObject* victim);
  void WinCheck();
  void Bucket(engine::Collider2D& other);
  bool Touching(const engine::GameObject* enemy) const;
};

// Registers SmithJoe22 and the fields a scene fills.
void register_smith_joe22(engine::TypeRegistry& r);
