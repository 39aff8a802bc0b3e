#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The girl walks steadily to the right and must not get past x 550. The key
// opens the lock, which uncovers a target 0.6 s later; a rock on the target
// breaks the door, and she runs off at three times her speed.
class Fitness12 : public LevelBase {
 public:
  engine::AudioClipRef rockAudio, javAudio, openLockAudio;
  engine::Handle<engine::Image> door;
  engine::SpriteRef door2;
  float girlSpeed = 100;
  engine::Handle<engine::Image> girl;
  engine::SpriteRef girl2;  // running
  engine::Handle<TriggerEmitter> lck;   // with an animator, off at the start
  engine::Handle<TriggerEmitter> trig;  // hidden at the start

  static constexpr float kLimitX = 550, kWalk = 5000, kBobSeconds = 0.7f, kBob = 10, kRunBob = 15,
                         kRunBobSeconds = 0.2f, kTargetAfter = 0.6f, kJavAfter = 0.2f;

  void Start() override;
  void Update() override;

 private:
  void Walk(float speed, float bob, float bobSeconds);
  void Unlocked(engine::Collider2D& other);
  void Hit(engine::Collider2D& other);
};

// Registers Fitness12 and the fields a scene fills.
void register_fitness12(engine::TypeRegistry& r);
