#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Button;
class Image;
class TypeRegistry;
}  // namespace engine

// Two men about to fight. A tap on the big man on the right makes him look
// away to the right for 2 s; Go while he looks plays the won fight "anim2",
// otherwise the lost "anim1". The level's animator calls the blows, the
// draw order, Lose and Res (the lost fight) and Win (the won one).
class Level260 : public engine::Component {
 public:
  static constexpr float kLookSeconds = 2;

  engine::AudioClipRef blinkSound;
  engine::AudioClipRef hitSound1;
  engine::AudioClipRef hitSound2;
  engine::Handle<engine::Button> btnGo;
  engine::Handle<engine::GameObject> guyLeft;
  engine::Handle<ButtonExtended> guyRight;
  engine::SpriteRef guyRightLookingLeftSprite;
  engine::SpriteRef guyRightLookingRightSprite;
  bool isLookingRight = false;
  engine::Image* guyRightImage = nullptr;  // on guyRight's object

  void Start() override;
  // Holds the looking-away face while he looks away, whatever an animation
  // set meanwhile.
  void LateUpdate() override;
  void PlayHit1();
  void PlayHit2();
  void Guy1Front();
  void Guy2Front();
  void Lose();
  void Win();
  void Res();

 private:
  void LookRight();
  void Go(engine::Button& go);
  void SetFace(const engine::SpriteRef& sprite);
};

// Registers Level260 and the fields a scene fills.
void register_level260(engine::TypeRegistry& r);
