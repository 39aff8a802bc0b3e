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
class TypeRegistry;
}  // namespace engine

// The enemy tied up with the vine and the snake out from under its stone:
// both done, in either order, wins.
class SmithJoe3 : public LevelBase {
 public:
  engine::AudioClipRef snakeAudio;
  engine::Handle<TriggerEmitter> enemy1;
  engine::Handle<engine::GameObject> sarm2;  // the enemy tied up
  engine::Handle<TriggerEmitter> stone;
  bool isTouching = true;  // the snake is under the stone
  std::vector<engine::Handle<engine::GameObject>> face1, face2;
  engine::TimerHandle c;  // the hiss, once started

  void Start() override;

 private:
  void Tie(engine::Collider2D& other);
  void SnakeOut(engine::Collider2D& other);
  void Won();
  engine::Routine HissPlay();
};

// Registers SmithJoe3 and the fields a scene fills.
void register_smith_joe3(engine::TypeRegistry& r);
