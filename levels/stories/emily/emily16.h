#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class RotateableItem;
class TriggerEmitter;

namespace engine {
class Button;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Five hay bales fed to the horse and the lever pulled, then start: the
// horse gallops off; pressed any sooner it neighs and the level reloads.
class Emily16 : public engine::Component {
 public:
  engine::AudioClipRef kisnemeAudio, eatAudio;
  engine::Handle<engine::GameObject> normal;           // the horse at rest
  engine::Handle<AnimationEventEmitter> lose, win;     // hidden at start
  std::vector<engine::Handle<engine::Image>> horse;    // the body pictures
  engine::SpriteRef horseFatSprite;
  engine::Handle<RotateableItem> arm;                  // the lever
  std::vector<engine::Handle<TriggerEmitter>> balyas;  // each with a DraggableItem
  engine::Handle<engine::Image> horseEye;
  engine::SpriteRef horseEyeHappySprite;
  engine::Handle<engine::Button> startButton;
  int balyaCount = 0;  // bales eaten
  bool armSnapped = false;
  bool resetted = false;

  static constexpr int kBales = 5;
  static constexpr float kSnapAngle = 70, kSnappedAngle = 73, kEatSeconds = 0.5f, kWinAfter = 1;

  void Start() override;
  void Update() override;
  void Res();

 private:
  void Eat(TriggerEmitter& bale, engine::Collider2D& mouth);
  void HappyEye();
  void OnStart();
};

// Registers Emily16 and the fields a scene fills.
void register_emily16(engine::TypeRegistry& r);
