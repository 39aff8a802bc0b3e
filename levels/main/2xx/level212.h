#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Animator;
class Transform;
class TypeRegistry;
}  // namespace engine

// Which gift? The gifts slide, bounce or explode (the explosions are wrong);
// the answer is the gift word of the question text. btnGiftText is that
// word's own object, a child of the question kept over the word the
// question marks with <link=gift>, in whatever language and layout. The
// level's animator has "anim1", "anim3" (which end by calling Lose) and
// "idle".
class Level212 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> canvas2;
  engine::AudioClipRef slideSound;
  engine::AudioClipRef bounceSound;
  engine::AudioClipRef bottomGiftSound;
  engine::Handle<ButtonExtended> btnGiftText;
  engine::Handle<ButtonExtended> btn1;
  engine::Handle<ButtonExtended> btn2;
  engine::Handle<ButtonExtended> btn3;
  engine::Handle<ButtonExtended> btnGiftBox;
  engine::Handle<engine::GameObject> giftBox;
  engine::Handle<engine::GameObject> giftBoxExp;
  engine::Handle<engine::Animator> btn2Exp;
  engine::Handle<engine::GameObject> box2;
  engine::Handle<engine::GameObject> box2Lit;
  bool canClick = true;

  void Start() override;
  // Keeps the gift word's button over the word.
  void LateUpdate() override;
  void Anim4();
  void Lose();
  void PlayExp();

  static constexpr const char* kGiftLink = "gift";

 private:
  void Wire(const engine::Handle<ButtonExtended>& button, const char* field, void (Level212::*answer)());
  void GiftText();
  void Gift1();
  void Gift2();
  void Gift3();
  void GiftBox();
  void PlayOwn(const char* state);

  static constexpr float kExplosionSeconds = 1.5f;
  static constexpr float kWordMargin = 12;
};

// The spring under a gift: its height always reaches from its own anchored
// y to target's.
class Level212_yay : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;  // its UI rectangle
  engine::Transform* rt = nullptr;

  void Start() override;
  void Update() override;
};

// Registers Level212, Level212_yay and the fields a scene fills.
void register_level212(engine::TypeRegistry& r);
