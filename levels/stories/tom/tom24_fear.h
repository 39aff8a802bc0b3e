#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class Routine;
class TypeRegistry;
}  // namespace engine

// Sits on the leaves the player drops into the fire pit: the fire makes
// smoke, and the smoke dragged onto the lion drives it off. A snake hisses
// every 10 s until then.
class Tom24_fear : public engine::Component {
 public:
  engine::AudioClipRef snakeAudio, smokeAudio, lionAudio;
  engine::Handle<AnimationEventEmitter> level;  // its object's ending animator is off at first
  engine::Handle<engine::GameObject> smoke;     // hidden; its DraggableItem is off at first
  engine::Handle<engine::GameObject> smokeOnLion;
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr float kHissEvery = 10, kSmokeSeconds = 1;

  void Start() override;

 private:
  engine::Routine PlaySnakeAudio();
  void IntoTheFire(engine::Collider2D& other);
  void OnTheLion(engine::Collider2D& other);
};

// Registers Tom24_fear and the fields a scene fills.
void register_tom24_fear(engine::TypeRegistry& r);
