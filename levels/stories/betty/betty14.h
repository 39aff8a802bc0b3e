#pragma once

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

// Two goats graze below bouncing Betty. Each grass taken from its goat makes
// that goat angry; both angry, they charge, and the horn tosses Betty up to
// the helicopter, which flies off with her.
class Betty14 : public LevelBase {
 public:
  engine::AudioClipRef copterAudio, hornAudio, collideAudio, goat1Audio, goat2Audio, otAudio, jumpAudio;
  engine::Handle<engine::Image> goat1, goat2;
  engine::SpriteRef goatAngry;
  engine::Handle<engine::GameObject> ot1, ot2;  // each goat's grass
  float minDist = 50;                           // a goat farther from its grass gets angry
  engine::Handle<TriggerEmitter> boynuz;        // the horn
  engine::Handle<engine::GameObject> betty1;    // bouncing
  engine::Handle<engine::GameObject> betty2;    // tossed
  engine::Handle<engine::GameObject> copter, copterTarge;

  static constexpr float kChargeAfter = 1, kFlyAfter = 1, kFlight = 1.5f, kWinAfter = 2.5f;

  void Start() override;
  void Update() override;

  // Called by the charge animation: the goats' clash, and its end.
  void PlayCollideAudio();
  void AnimEnd();

 private:
  engine::Routine P();
  void Grazing(engine::Image* goat, engine::GameObject* grass, const engine::AudioClipRef& bleat, engine::Image* other);
  void Tossed(engine::Collider2D& other);
};

// Registers Betty14 and the fields a scene fills.
void register_betty14(engine::TypeRegistry& r);
