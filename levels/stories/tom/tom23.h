#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The crab bites the donkey, whose scream wakes the bison when it stands
// close enough; the banana brought to the gorilla wins.
class Tom23 : public engine::Component {
 public:
  engine::AudioClipRef crabBiteAudio, eatAudio;
  engine::Handle<TriggerEmitter> crab;  // draggable, back to its start when let go
  engine::Handle<engine::Image> donkey;
  engine::SpriteRef donkeyNormalSprite, donkeyScreamSprite;
  engine::Handle<engine::GameObject> bison;  // asleep
  float bisonDistReq = 275;  // the scream wakes the bison from nearer than this
  engine::Handle<engine::GameObject> bisonAwake;  // hidden at first
  engine::Handle<TriggerEmitter> banana;          // draggable
  engine::Handle<engine::Image> gorilla;
  engine::SpriteRef gorillaHappySprite;
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr float kScreamSeconds = 1, kEatSeconds = 0.5f, kWinAfter = 1;

  void Start() override;

 private:
  void Bite(engine::Collider2D& other);
  void Eat(engine::Collider2D& other);
};

// Registers Tom23 and the fields a scene fills.
void register_tom23(engine::TypeRegistry& r);
