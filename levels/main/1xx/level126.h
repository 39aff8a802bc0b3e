#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A wallet on a string: pressed and swiped to the right it is pulled away,
// and the boy who holds the string laughs.
class Level126 : public engine::Component {
 public:
  static constexpr float kAngleMin = 45;  // degrees from straight up, clockwise
  static constexpr float kAngleMax = 135;
  static constexpr float kMinLength = 0.1f;  // of the screen
  static constexpr float kWinDelay = 1.5f;

  engine::Handle<engine::Image> boyHead;
  engine::SpriteRef boyHappySprite;
  engine::SpriteRef boyHappySprite_IN;
  engine::AudioClipRef gulmeSes;  // the laugh
  engine::Handle<ButtonExtended> walletBtn;
  bool walletHolding = false;
  engine::Vec2 walletStartVec{};
  bool over = false;

  // The pointer's viewport point minus where the hold started.
  engine::Vec2 walletHoldVector() const;

  void Start() override;
  void Update() override;
  // Animation event of "anim": the boy laughs, in the face of the language.
  void ChangeBoySprite();
};

// Registers Level126, the fields a scene fills and the animation's event.
void register_level126(engine::TypeRegistry& r);
