#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The feather lit at the big sun lights the fire pit; the smoke that rises
// from it, brought to the small sun, wins.
class Tom17 : public engine::Component {
 public:
  engine::AudioClipRef nightAudio;  // not played
  engine::AudioClipRef featherBlinkAudio, smokeAudio, birdAudio;
  engine::Handle<DraggableItem> feather;  // with a TriggerEmitter and an Image
  engine::Handle<engine::GameObject> featherFire, pitFire;  // hidden at first
  engine::Handle<TriggerEmitter> smoke;  // hidden; its DraggableItem is off at first

  static constexpr float kSmokeAfter = 1, kSmokeRiseSeconds = 1, kWinAfter = 1;

  void Start() override;

  // Called by the scene's animation.
  void Win();
  void PlayBird();

 private:
  void OnFeather(engine::Collider2D& other);
  void Smoke(engine::Vec3 from);
  void OnSmoke(engine::Collider2D& other);
};

// Registers Tom17, the fields a scene fills and the methods its animation calls.
void register_tom17(engine::TypeRegistry& r);
