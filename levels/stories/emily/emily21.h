#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class EmilyImage;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A cake in the bowl: milk from the cow poured in with the bucket, the
// chicken's egg broken, a spoon of flour and the three apples the phone
// shakes off the tree.
class Emily21 : public engine::Component {
 public:
  engine::AudioClipRef bucketFillAudio, appleFallAudio, putAudio, eggAudio, pastaAudio;
  engine::Handle<EmilyImage> emily;
  std::vector<engine::Handle<DraggableItem>> apples;  // each with a TriggerEmitter; off at start
  float appleFallDist = 558;                          // canvas units
  int appleCount = 0;                                 // apples in the bowl
  engine::Handle<TriggerEmitter> bucket;              // with a picture and a DraggableItem
  engine::Handle<engine::GameObject> bucketActive;    // pouring; its first child is the milk stream
  engine::SpriteRef bucketEmptySprite, bucketFullSprite;
  engine::Handle<engine::GameObject> milkIn;
  engine::Vec2 bucketPos{};
  engine::Handle<DraggableItem> chicken;
  engine::Handle<TriggerEmitter> egg;  // moves with the chicken
  engine::Handle<engine::GameObject> eggIn, eggBroken;
  engine::Vec2 chickenPos{}, eggPos{};
  engine::Handle<TriggerEmitter> flourSpoon;  // with a DraggableItem
  engine::Handle<engine::GameObject> flourIn;
  std::vector<engine::Handle<engine::GameObject>> bowl;  // hidden when the cake shows
  engine::Handle<engine::GameObject> cake;

  static constexpr int kApples = 3;
  static constexpr float kFallSeconds = 1, kPutSeconds = 0.5f, kFillSeconds = 0.25f, kFillScale = 1.15f;
  static constexpr float kPourSeconds = 0.75f, kBreakSeconds = 0.75f, kWinAfter = 2;

  void Start() override;
  void CheckWin();

 private:
  void OnShake();
  void OnApple(DraggableItem& apple, engine::Collider2D& other);
  void OnBucket(engine::Collider2D& other);
  void OnEgg(engine::Collider2D& other);
  void OnSpoon(engine::Collider2D& other);
  bool BucketFull() const;
};

// Registers Emily21 and the fields a scene fills.
void register_emily21(engine::TypeRegistry& r);
