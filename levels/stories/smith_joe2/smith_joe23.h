#pragma once

#include <vector>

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

// A gun fires a slow bullet at the agent every few seconds while vampires
// close in. Dragged aside, he lets it fly on into a vampire or the window;
// through the broken window he escapes.
class SmithJoe23 : public LevelBase {
 public:
  engine::AudioClipRef disappearAudio, breakAudio, bulletAudio, dieAudio;
  engine::Handle<engine::GameObject> bullet1Pos;  // the muzzle
  engine::Handle<TriggerEmitter> bullet1;
  engine::Handle<engine::GameObject> bullet1RT;  // bullet1's rectangle, taken at start
  float shootRate = 3;
  float bulletSpeed = 100;
  engine::Handle<engine::GameObject> agent;  // carries a DraggableItem
  engine::Handle<engine::Image> agentFace;
  engine::SpriteRef agentHappy;
  engine::Handle<TriggerEmitter> crack;  // hidden until the window breaks
  std::vector<engine::Handle<engine::GameObject>> vamps;
  float vampMinDist = 10;
  float vampSpeed = 50;

  void Start() override;
  void Update() override;

 private:
  void Shoot();
  void BulletHits(engine::Collider2D& other);
  void ThroughTheCrack(engine::Collider2D& other);
  void StopAgent();
};

// Registers SmithJoe23 and the fields a scene fills.
void register_smith_joe23(engine::TypeRegistry& r);
