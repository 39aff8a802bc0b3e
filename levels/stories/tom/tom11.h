#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Tom in disguise: the woman's hat, blown off by the mouse, and the jacket
// from the bag go on him, and the bucket knocks the guard down; the three
// in any order win.
class Tom11 : public engine::Component {
 public:
  engine::AudioClipRef waterPourAudio, openLuggageAudio, screamAudio;
  engine::Handle<TriggerEmitter> mice;  // with a DraggableItem
  engine::Handle<TriggerEmitter> hat;   // with a DraggableItem, off at first
  engine::Handle<engine::GameObject> hatOnCat, womanShockedMouth;
  engine::Handle<ButtonExtended> bagClosed;
  engine::Handle<engine::GameObject> bagOpen, tshirt;
  engine::Handle<TriggerEmitter> jacket;  // hidden at first
  engine::Handle<engine::GameObject> catNormal, catWithJacket;
  engine::Handle<TriggerEmitter> bucket;  // with a DraggableItem
  engine::Handle<AnimationEventEmitter> security;  // the guard, with a "fall" state

  static constexpr float kHatRise = 80, kHatRiseSeconds = 0.75f, kWinAfter = 1.5f;

  void Start() override;

 private:
  void OnMouse(engine::Collider2D& other);
  void OnHat(engine::Collider2D& other);
  void OnBag();
  void OnJacket();
  void OnBucket(engine::Collider2D& other);
  void CheckWin();

  bool isSecurityFall = false, isHatOn = false, isJacketOn = false;
  engine::Vec2 bucketStartPos{};
};

// Registers Tom11 and the fields a scene fills.
void register_tom11(engine::TypeRegistry& r);
