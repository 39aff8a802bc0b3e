#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A sleeping eskimo. The phone turned to landscape turns him over; the fish
// cooked on the fire and brought to him wakes him.
class Betty16 : public LevelBase {
 public:
  engine::AudioClipRef wakeAudio, rotateAudio;
  engine::Handle<TriggerEmitter> fish1;       // raw, draggable
  engine::Handle<engine::GameObject> fish2;   // on the fire
  engine::Handle<TriggerEmitter> fish3;       // cooked, draggable
  engine::Handle<engine::GameObject> eskimo1, eskimo2;  // before and after the turn
  engine::Handle<engine::GameObject> face1, face2;      // asleep, awake
  engine::Handle<engine::GameObject> zz;

  static constexpr float kCooking = 2;

  void Start() override;
  void Update() override;

 private:
  void OnFire(engine::Collider2D& other);
  void Wake(engine::Collider2D& other);
};

// Registers Betty16 and the fields a scene fills.
void register_betty16(engine::TypeRegistry& r);
