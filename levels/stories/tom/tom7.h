#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The remote sends the sleeping man to the TV; water poured on the sofa
// while he is away sends him to its other side. The key brought to the door
// lets Tom out.
class Tom7 : public engine::Component {
 public:
  engine::AudioClipRef tvOnAudio, tvOffAudio;
  engine::Handle<engine::AudioSource> snoreAS;
  engine::AudioClipRef slideAudio, pourAudio, pantsAudio, openDoorAudio;
  engine::Handle<ButtonExtended> remote;
  engine::Handle<TriggerEmitter> key;    // with a DraggableItem
  engine::Handle<TriggerEmitter> water;  // with a DraggableItem
  engine::Handle<AnimationEventEmitter> waterFalling;  // hidden at first
  engine::Handle<engine::GameObject> doorClosed, doorOpen;
  engine::Handle<engine::GameObject> tv;  // the picture on the screen, hidden at first
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr float kSlideAfter = 0.5f, kOtherSideAfter = 0.5f, kWinAfter = 1.5f;

  void Start() override;

  // Called by the scene's animations.
  void AnimEnded();
  void CloseTV();
  void PlayPantAudio();

 private:
  void OnRemote();
  void OnWater(engine::Collider2D& other);
  void OnKey(engine::Collider2D& other);
  void Snore(bool on);

  engine::Handle<engine::Animator> anim;
  engine::Vec2 waterPos{};
  bool isSofaWet = false;
  bool isGuySleeping = true;
};

// Registers Tom7, the fields a scene fills and the methods its animations call.
void register_tom7(engine::TypeRegistry& r);
