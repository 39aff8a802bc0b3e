#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Two guards patrol with radar cones. An agent at the handle opens the door
// behind the rocks; both agents through it win, a cone touched loses.
class SmithJoe30 : public LevelBase {
 public:
  engine::AudioClipRef doorAudio, salterAudio, windowAudio;
  float guardDur = 1;  // seconds of each patrol leg
  engine::Handle<engine::GameObject> guard1, guard2, guard1Target, guard2Target;
  engine::Handle<TriggerEmitter> agent, agent2;  // each also carries a DraggableItem and an image
  engine::Handle<engine::GameObject> radar1, radar2;
  engine::Vec2 guard1Pos{}, guard2Pos{};
  engine::Handle<engine::GameObject> handle, handleTarget;
  bool isDoorOpen = false;
  engine::Handle<engine::Image> door;
  engine::SpriteRef door2;
  engine::Handle<engine::GameObject> rock1, rock2;  // each with a collider and an image
  int count = 0;

  void Start() override;
  void LateUpdate() override;

 private:
  void Patrol();
  void Face(bool out);
  void AgentTouches(TriggerEmitter& who, engine::Collider2D& other);
  void OpenDoor(float rise, bool loud);
};

// Registers SmithJoe30 and the fields a scene fills.
void register_smith_joe30(engine::TypeRegistry& r);
