#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Three taps make the bird drop its rock; on the sleeping elephant's head it
// wakes it, and the mouse brought to the woken elephant scares it away. A
// rock that misses lands and can be hung on the bird again.
class Tom21 : public engine::Component {
 public:
  engine::AudioClipRef birdBounceAudio, stoneFallAudio, stoneOnElephantAudio, elephantScareAudio;
  engine::Handle<ButtonExtended> bird;
  engine::Handle<engine::GameObject> rockFallPos;  // its height is where the rock lands
  engine::Handle<TriggerEmitter> rock;             // its DraggableItem is off at first
  engine::Handle<engine::GameObject> birdFeet;
  engine::Handle<engine::Image> fil;
  engine::Handle<engine::GameObject> filSleepFX;
  engine::SpriteRef filAwakeSprite, filRunningSprite;
  engine::Handle<TriggerEmitter> mouse;  // its DraggableItem is off at first
  engine::Handle<engine::Image> toMFace;
  engine::SpriteRef tomHappySprite;
  float threshold = 20;  // the bird moved this far or more is no tap

  static constexpr int kTapsToDrop = 3;
  static constexpr float kBounceBy = 0.15f, kBounceSeconds = 0.2f, kFallSeconds = 1, kShrinkSeconds = 0.5f,
                         kWinAfter = 1.5f;

  void Start() override;
  void LateUpdate() override;

  // Called by the scene's animation once the elephant has run off.
  void Win();

 private:
  void Released();
  void Drop();
  void RockHit(engine::Collider2D& other);
  void MouseHit(engine::Collider2D& other);

  bool isRockOnBird = true;
  bool isRockFalling = false;
  int birdCount = 0;
  engine::Vec2 birdPressPos{};
};

// Registers Tom21, the fields a scene fills and the method its animation calls.
void register_tom21(engine::TypeRegistry& r);
