#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class EmilyImage;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Lemonade: the bucket filled at the tap and poured into the pot, the phone
// shaken so the lemons fall, and three lemons put in the pot.
class Emily13 : public engine::Component {
 public:
  engine::AudioClipRef limonataAppearAudio, limonFallAudio, bucketFillAudio, bucketEmptyAudio, limonPutAudio;
  engine::Handle<ButtonExtended> muslukButton;  // the tap
  engine::Handle<engine::GameObject> bucketFront;  // drawn above what lies in the bucket
  engine::Handle<engine::GameObject> bucketRT;     // taken when the scene starts
  engine::Handle<TriggerEmitter> bucket;           // dragged; its object has a picture
  engine::SpriteRef bucketEmptySprite, bucketFullSprite;
  std::vector<engine::Handle<TriggerEmitter>> lemons;  // each with a DraggableItem, off at start
  std::vector<engine::Handle<engine::GameObject>> lemonPoses;
  engine::Handle<engine::Image> drop;
  engine::Handle<engine::GameObject> tapWater;
  engine::Handle<engine::Image> pot;
  engine::SpriteRef pot1, pot2, pot3;  // empty, with water, lemonade
  engine::Handle<EmilyImage> emily;
  engine::Vec2 dropPos{};
  bool isBucketOnPlace = false;
  int count = 0;  // lemons in the pot

  static constexpr int kLemons = 3;
  static constexpr float kFillSeconds = 1, kFallSeconds = 1, kPutSeconds = 1, kPulseSeconds = 0.25f, kWinAfter = 2;

  void Start() override;
  void LateUpdate() override;

 private:
  void OnTap();
  void OnBucket(engine::Collider2D& other);
  void OnShake();
  void OnLemon(TriggerEmitter& lemon, engine::Collider2D& other);
  bool PotShows(const engine::SpriteRef& sprite) const;
};

// Registers Emily13 and the fields a scene fills.
void register_emily13(engine::TypeRegistry& r);
