#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Mary in the cave, four waves of spiders and bats from both sides: kick
// with a tap on a leg, or drag the gun into her hand to fire the way she
// turns to. Ten kills win; a creature that reaches her fails.
class CaptainMary17 : public LevelBase {
 public:
  engine::AudioClipRef legAudio, expAudio, bulletAudio;
  engine::TemplateRef expPrefab;                 // an ExplosionFX
  engine::TemplateRef batPrefab, spiderPrefab;   // TriggerEmitters with a trigger collider
  engine::TemplateRef bulletPrefab;              // named with "Bullet", with a collider
  engine::Handle<engine::GameObject> bulletPos;  // the muzzle in her hand
  float maxX = 1022;  // creatures start this far out
  float batY = -108, spiderY = -319;
  engine::Handle<ButtonExtended> legL, legR;  // their colliders kick
  float timer = 0;  // before the first wave
  int wave = 0;     // the next wave to start
  float spiderSpeed = 50, batSpeed = 75, bulletSpeed = 250;
  engine::Handle<TriggerEmitter> gun;
  engine::Vec2 gunPos{};
  engine::Handle<engine::GameObject> mary;  // her x scale's sign is the way she faces
  int count = 0;   // kills
  bool b = false;  // the first wave has started

  static constexpr int kKills = 10;
  static constexpr float kFirstWave = 2, kLater = 0.5f, kRange = 5000;

  void Start() override;
  void Update() override;

 private:
  void StartWave();
  void Spawn(bool bat, bool fromLeft);
  void Kick(ButtonExtended& leg, float z);
  void Touched(const engine::Handle<engine::GameObject>& creature, engine::Collider2D& other);
  void Fire(engine::Collider2D& other);
};

// Registers CaptainMary17 and the fields a scene fills.
void register_captain_mary17(engine::TypeRegistry& r);
