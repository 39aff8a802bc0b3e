#pragma once

#include <vector>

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

// The sea fight: each tap turns the cannon up, right, left, up again; a
// ball dropped into it fires at once. Shots to the left hit the enemy ship,
// three drive it off; shots up or right fall back into the pile after 3 s.
class CaptainMary6 : public LevelBase {
 public:
  engine::AudioClipRef finalAudio, expAudio;
  std::vector<engine::Handle<TriggerEmitter>> balls;  // each also carries a DraggableItem
  std::vector<engine::Vec2> ballPoses;                // the balls' start places, made at start
  engine::Handle<ButtonExtended> cannon;              // its object, "cannon", carries a collider
  int cannonDir = 0;                                  // 0 up, 1 right, 2 left
  engine::Handle<engine::GameObject> ship;
  engine::Handle<engine::Collider2D> cannonColl;  // fetched at start
  engine::Handle<engine::GameObject> ballPos;     // the muzzle
  engine::TemplateRef expPrefab;                  // the muzzle blast
  int count = 0;                                  // hits on the enemy ship

  static constexpr float kTurnSeconds = 0.5f, kBackSeconds = 3, kRange = 5000, kShotSpeed = 400;

  void Start() override;

 private:
  void Turn();
  void BallEntered(size_t i, engine::Collider2D& other);
  void Blast();
  void Hit();
};

// Registers CaptainMary6 and the fields a scene fills.
void register_captain_mary6(engine::TypeRegistry& r);
