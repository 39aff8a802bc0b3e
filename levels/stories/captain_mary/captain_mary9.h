#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The monkey and the coconut: the monkey walks to where the banana is
// dropped; standing at the tree it lets its tail be pulled, and five pulls
// stretch its neck until it knocks the coconut down.
class CaptainMary9 : public LevelBase {
 public:
  engine::AudioClipRef breakAudio, cocoAudio, tailAudio, moveAudio;
  engine::Handle<ButtonExtended> tail;
  engine::Handle<engine::GameObject> face1, face2, face3;  // waiting, pulled, done
  engine::Handle<engine::GameObject> neck;                 // its height is the stretch
  engine::Handle<engine::Animator> coco;                   // starts disabled
  engine::Handle<DraggableItem> banana;
  engine::Handle<engine::GameObject> monkey;  // carries a TriggerEmitter and a collider
  int count = 0;                              // tail pulls

  static constexpr int kPulls = 5;
  static constexpr float kNeck = 119, kXMin = 0, kXMax = 449, kYMin = -160, kYMax = 41;

  void Start() override;

  // Scene animations call it.
  void PlayBreak();

 private:
  void BananaDropped();
  void MonkeyEntered(engine::Collider2D& other);
  void Pulled();
  void Faces(bool waiting, bool pulled, bool done);
  engine::Collider2D* MonkeyCollider() const;
};

// Registers CaptainMary9, the fields a scene fills and the methods its
// animations call.
void register_captain_mary9(engine::TypeRegistry& r);
