#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class SwipeableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The cow stroked for two seconds until calm, then milked with a swipe of
// the udder; milked before she is calm, she kicks Emily over.
class Emily11 : public engine::Component {
 public:
  engine::AudioClipRef breastAudio, hitAudio, milkAudio;
  engine::Handle<engine::Image> image;  // shows the stroking stage
  std::vector<engine::SpriteRef> catStages;  // [0] not calm, [1] calm
  engine::Handle<ButtonExtended> button;     // the area the player strokes
  bool buttonPressing = false;
  int buttonStage = 0;
  float buttonTimer = 0;         // seconds of stroking
  float mousePosThreshold = 3;   // least pointer movement a frame that strokes, screen pixels
  engine::Vec2 lastMousePos{};
  float timerMax = 2;            // seconds of stroking needed
  bool cowIsCalm = false;
  engine::Handle<engine::Image> cow;
  engine::SpriteRef cowAngrySprite;
  engine::Handle<engine::GameObject> emily, emilyFallen;
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilyHappySprite;
  engine::Handle<engine::GameObject> bucket, bucketFull;
  engine::Handle<SwipeableItem> breasts;  // the udder
  std::vector<engine::Handle<engine::GameObject>> breasRT;  // the two teats
  bool resetted = false;

  static constexpr float kSqueezeSeconds = 0.5f, kPulseSeconds = 0.25f, kWinAfter = 1;

  void Start() override;
  void Update() override;
  void Res();

 private:
  void Milk();
  void Milked();

  bool milked_ = false;  // won: later swipes milk no more
};

// Registers Emily11 and the fields a scene fills.
void register_emily11(engine::TypeRegistry& r);
