#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class DraggableItem;
class ShakeDetector;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A shake drops the dog sleeping on the lid, which can then be moved off the
// bone; the bone dropped where it touches something sends both dogs at it.
class Tom8 : public engine::Component {
 public:
  engine::AudioClipRef fallAudio, fightAudio, barkAudio;
  engine::Handle<ShakeDetector> shakeDetector;
  engine::Handle<engine::GameObject> dogSleeping;
  engine::Handle<AnimationEventEmitter> dogSleepingFall;  // hidden at first
  engine::Handle<engine::GameObject> dogFight;            // hidden at first
  engine::Handle<DraggableItem> kapak;                     // the lid, off at first
  engine::Handle<TriggerEmitter> bone;                     // with a DraggableItem
  engine::Handle<engine::GameObject> dog1Idle, dog1, dog2;
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr float kRunSeconds = 1, kFightGrowSeconds = 0.5f, kFlyBackSeconds = 1, kWinAfter = 1.5f;

  void Start() override;

 private:
  void OnShake();
  void LidFree();
  void OnBoneDropped();
  void Fight();

  bool isBoneTriggering = false;
  engine::Vec2 bonePos{};
};

// Registers Tom8 and the fields a scene fills.
void register_tom8(engine::TypeRegistry& r);
