#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class BoxCollider2D;
class Button;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A cat, a stove and a can: light the stove with its button, then hold the
// can on the lit stove for maxBurnDur seconds; a mouse jumps out of the can
// into the cat's mouth.
class Level80 : public engine::Component {
 public:
  engine::Handle<engine::Image> ocak;
  engine::Handle<engine::BoxCollider2D> ocakTrigger;  // the hot zone, off until lit
  engine::SpriteRef ocakBurn;
  engine::Handle<engine::Button> ocakBtn;  // an AudioSource beside it sounds when lit
  engine::Handle<engine::Image> cat;       // carries a DraggableItem and the meow source
  engine::Handle<engine::GameObject> catMouth;
  engine::SpriteRef catSmile;
  engine::Handle<engine::GameObject> mouse;  // hidden at start
  engine::Handle<engine::Image> can;         // carries a DraggableItem
  engine::SpriteRef can1;
  engine::SpriteRef can2;
  engine::Handle<TriggerEmitter> canTrigger;
  engine::Handle<engine::AudioSource> kediAudioSource;
  bool over = false;
  float curBurnDur = 0;
  float maxBurnDur = 2;
  bool triggerStaying = false;

  static constexpr float kMeowEvery = 3;
  static constexpr float kMouseFlight = 1;
  static constexpr float kWinDelay = 0.5f;

  void Start() override;
  void Update() override;

 private:
  void LightStove();
  void StopHeating();
  void Heated();
  // The meow loop: a meow now and every kMeowEvery s until over.
  void Miyavla();
  void ShowCan(const engine::SpriteRef& sprite);
};

// Registers Level80 and the fields a scene fills.
void register_level80(engine::TypeRegistry& r);
