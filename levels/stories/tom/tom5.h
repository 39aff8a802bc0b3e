#pragma once

#include <vector>

#include "engine/math/math.h"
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

// The balloon brought to the man's mouth is blown up and flies back; the
// third blow bursts it and wakes Tom, who is then dragged to anything.
class Tom5 : public engine::Component {
 public:
  engine::AudioClipRef uflemeAudio, boomAudio, miyavAudio;
  engine::Handle<engine::GameObject> mouthAngry, mouthShocked;
  engine::Handle<TriggerEmitter> baloon;  // with a DraggableItem and an Image
  std::vector<engine::SpriteRef> baloonSprites;  // after the first, second and third blow
  engine::Handle<engine::GameObject> tomAsleep;
  engine::Handle<TriggerEmitter> tomAwake;  // hidden at first, with a DraggableItem
  engine::Handle<engine::GameObject> boom;  // hidden at first
  engine::Handle<engine::GameObject> baloonEndPos;
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr int kBlowsToBurst = 3;
  static constexpr float kBlowSeconds = 0.5f, kFlyBackSeconds = 0.5f, kBoomSeconds = 0.5f, kBoomScale = 1.5f;
  static constexpr float kWinAfter = 1;

  void Start() override;

 private:
  void OnBalloon(engine::Collider2D& other);
  void Blown();
  void Back();
  void OnTomAwake(engine::Collider2D& other);

  int count = 0;
  engine::Vec2 baloonStartPos{};
};

// Registers Tom5 and the fields a scene fills.
void register_tom5(engine::TypeRegistry& r);
