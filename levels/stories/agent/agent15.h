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

// Crossfire: two gunmen on either side fire at the agent every 3 s. Dragged
// out of the way, he lets a bullet fly on into the other gunman, and both
// fall; a bullet that hits him fails.
class Agent15 : public LevelBase {
 public:
  engine::AudioClipRef bulletAudio, dieAudio;
  engine::Handle<engine::GameObject> bullet1Pos, bullet2Pos;  // the muzzles
  engine::Handle<TriggerEmitter> bullet1, bullet2;            // gun 1 is guy1's, gun 2 guy2's
  engine::Handle<engine::GameObject> bullet1RT, bullet2RT;    // taken when the scene starts
  engine::Handle<engine::GameObject> guy1, guy2;
  float shootRate = 3, bulletSpeed = 100;
  engine::Handle<engine::GameObject> agent;  // carries a DraggableItem
  engine::Handle<engine::Image> agentFace;
  engine::SpriteRef agentHappy;

  // How far along its aim a bullet's end point lies, as an anchored position.
  static constexpr float kReach = 5000;

  void Start() override;

 private:
  // Waits shootRate, then fires both guns and waits again, until the attempt is decided.
  void Routine();
  void Shoot();
  void Fire(engine::GameObject* bullet, const engine::GameObject* muzzle);
  void AgentFalls();
  void GunmenFall();
};

// Registers Agent15 and the fields a scene fills.
void register_agent15(engine::TypeRegistry& r);
