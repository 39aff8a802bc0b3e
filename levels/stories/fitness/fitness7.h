#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The girl needs her phone and her card: both dragged onto her, in either
// order, and she is ready to go.
class Fitness7 : public LevelBase {
 public:
  engine::Handle<TriggerEmitter> phone, card;  // dragged
  engine::Handle<engine::GameObject> cardInHand, phoneInHand;
  engine::Handle<engine::GameObject> face1, face2;

  void Start() override;

 private:
  // The piece reaches the girl: into her hand, and a win when the other is
  // there already.
  void Given(engine::Collider2D& other, const engine::Handle<TriggerEmitter>& piece,
             const engine::Handle<engine::GameObject>& inHand, const engine::Handle<engine::GameObject>& otherInHand);
};

// Registers Fitness7 and the fields a scene fills.
void register_fitness7(engine::TypeRegistry& r);
