#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Animator;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Joe shoots at the wall the vampire hides behind. With the barrel put in
// the arrow's path the shot blows it up, the wall breaks and the vampire falls.
class Joe5 : public engine::Component {
 public:
  engine::AudioClipRef arrowAudio, arrowHitAudio, explodeAudioClip, vampireFallAudio;
  engine::Handle<ButtonExtended> joeButton;
  engine::Handle<TriggerEmitter> arrow;
  engine::Handle<engine::GameObject> arrowTarget;
  engine::Handle<TriggerEmitter> barrel;  // with a DraggableItem; its collider's object is "barrel"
  engine::Handle<engine::GameObject> exp;
  engine::Handle<engine::Image> wall;
  engine::SpriteRef wallDest;
  engine::Handle<engine::Animator> vampire;  // switched off until the blast
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappy;
  engine::Vec2 arrowPos{};
  bool isBarrelTouching = false;  // the barrel lies in "barrelTrig"
  bool over = false;
  engine::tween::TweenRef t;  // the shot in flight

  static constexpr float kFlightSeconds = 1, kFallSoundAfter = 0.2f, kWinAfter = 2;

  void Start() override;

 private:
  void Shoot();
  void Explode();
};

// Registers Joe5 and the fields a scene fills.
void register_joe5(engine::TypeRegistry& r);
