#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SmithJoe11Sea;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A sign drifts sideways over the sea towards the heroes and Dracula. Raised
// or lowered, it must knock Dracula into the water and miss the agent and
// Joe; a hero hit, or no one hit by its end, loses.
class SmithJoe29 : public LevelBase {
 public:
  bool isLevhaKisa = true;  // the sign is short (low)
  engine::AudioClipRef levHaUzaAudio, levHaKisalAudio, fallAudio, hitHeadAudio;
  engine::Handle<SmithJoe11Sea> sea;
  float signSpeed = 100;  // canvas units per second
  engine::Handle<TriggerEmitter> sign;
  engine::Handle<engine::GameObject> signTarget;
  engine::Handle<engine::GameObject> signRT;  // taken at start

  void Start() override;
  void Update() override;

 private:
  void SignTouches(engine::Collider2D& other);
  void Fall(engine::Transform& who, bool won);
};

// Registers SmithJoe29 and the fields a scene fills.
void register_smith_joe29(engine::TypeRegistry& r);
