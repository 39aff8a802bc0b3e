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

// Joe is dragged past the moving bats and the traps to the end, where he
// drops into the water. A bat or a trap touched loses.
class SmithJoe32 : public LevelBase {
 public:
  engine::AudioClipRef splahsAudio, dieAudio;
  engine::Handle<TriggerEmitter> joe;  // carries a DraggableItem
  engine::Handle<engine::GameObject> joeDropped;

  void Start() override;

 private:
  void JoeTouches(engine::Collider2D& other);
};

// Registers SmithJoe32 and the fields a scene fills.
void register_smith_joe32(engine::TypeRegistry& r);
