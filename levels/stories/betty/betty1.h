#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Transform;
class TypeRegistry;
}  // namespace engine

// Betty walks to the door by herself. A banana and a puddle lie on her way:
// either one makes her trip and the level reloads; the cloth wipes the
// puddle away.
class Betty1 : public LevelBase {
 public:
  engine::AudioClipRef muzAudio, wipeAudio, doorAudio;
  engine::Handle<engine::GameObject> doorClosed, doorOpen;
  float speed = 150;  // canvas units per second
  float newY = 125;   // how high she is thrown when she trips
  engine::Handle<TriggerEmitter> betty;
  engine::Handle<engine::GameObject> body, body2, head, head2;
  engine::Handle<engine::GameObject> bettyTarget;  // where she stops at the door
  engine::Handle<TriggerEmitter> bez;  // the cloth

  void Start() override;

 private:
  void AtDoor();
  void Trip(engine::Collider2D& other);
  void Wipe(engine::Collider2D& other);
};

// Registers Betty1 and the fields a scene fills.
void register_betty1(engine::TypeRegistry& r);
