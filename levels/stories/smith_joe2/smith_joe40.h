#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Eddie shoots every two seconds, at Smith and at Joe by turns. A bullet
// into a bulb moves its look on; the bulbs showing the right looks close the
// portal. A bullet into a hero loses.
class SmithJoe40 : public LevelBase {
 public:
  engine::AudioClipRef disappearAudio, dieAudio, bulletAudio, electricAudio;
  std::vector<engine::Handle<engine::Image>> bulbs;  // each carries a TriggerEmitter
  std::vector<engine::SpriteRef> bulbSprites;        // the looks 0, 1 and 2
  engine::Handle<engine::GameObject> bulletPos;
  engine::Handle<engine::GameObject> bulletPrefab;  // hidden; its name holds "bullet"
  engine::Handle<engine::GameObject> smith, joe;    // each carries a TriggerEmitter
  float shootRate = 2;
  float bulletSpeed = 100;
  bool isSmithTargeted = true;
  engine::Handle<engine::GameObject> eddie;
  std::vector<engine::Handle<engine::GameObject>> stuffToDisable, exps;
  engine::Handle<engine::GameObject> portal;

  void Start() override;
  void Update() override;

 private:
  engine::GameObject* Target() const;
  engine::Routine Shooting();
  void Shoot();
  void HeroHit(engine::GameObject& hero, engine::Collider2D& other);
  void BulbHit(engine::Image& bulb, engine::Collider2D& other);
  void Closing();
};

// Registers SmithJoe40 and the fields a scene fills.
void register_smith_joe40(engine::TypeRegistry& r);
