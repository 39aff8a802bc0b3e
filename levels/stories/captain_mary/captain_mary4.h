#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class RotateableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The cannon: ball in, barrel raised to 30 degrees or more, fuse lit with
// the torch. A raised barrel hits the pirate ship; a flat one misses and fails.
class CaptainMary4 : public LevelBase {
 public:
  engine::AudioClipRef expAudio, flyAudio;
  engine::Handle<TriggerEmitter> torch;  // on the draggable torch
  engine::Handle<engine::GameObject> fire;  // the burning fuse, hidden
  engine::Handle<RotateableItem> cannon;  // the barrel
  engine::Handle<engine::Image> ball;  // inside the barrel, its image disabled until loaded
  engine::Handle<engine::GameObject> ballTarget;
  engine::Handle<engine::GameObject> exp;  // hidden
  engine::Handle<engine::GameObject> pirate;
  bool isSnapped = false;  // the barrel is raised and locked
  engine::Handle<engine::GameObject> face1, face2;
  float ballSpeed = 300;  // world units per second
  engine::Handle<TriggerEmitter> ballMoving;  // the loose ball

  static constexpr float kRaised = 30, kFuseSeconds = 1.5f, kMissRange = 5000;

  void Start() override;
  void Update() override;

 private:
  void BallEntered(engine::Collider2D& other);
  void TorchEntered(engine::Collider2D& other);
  void Fire();
  void Hit();
};

// Registers CaptainMary4 and the fields a scene fills.
void register_captain_mary4(engine::TypeRegistry& r);
