#pragma once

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

// A farm chain: the hay fed to the cow makes dung, the bucket filled at the
// lake waters the flower, and the dung feeds it; watered and fed in either
// order, the flower blooms. Targets are known by their object names.
class Level281 : public engine::Component {
 public:
  engine::AudioClipRef suSes;     // water
  engine::AudioClipRef kovaSes;   // the bucket poured
  engine::AudioClipRef inekSes;   // the cow
  engine::AudioClipRef gubreSes;  // the dung
  engine::AudioClipRef winSes;
  float animSpeed = 0.5f;  // seconds of each scale animation
  engine::Handle<TriggerEmitter> hay;     // each of the three with a DraggableItem
  engine::Handle<TriggerEmitter> bucket;
  engine::SpriteRef bucketFullSprite;
  engine::SpriteRef bucketEmptySprite;
  engine::Handle<TriggerEmitter> poop;  // hidden until the cow has eaten
  engine::Handle<engine::GameObject> cowNormal;
  engine::Handle<engine::GameObject> cowEating;
  engine::Handle<engine::GameObject> flowerSad;
  engine::Handle<engine::GameObject> flowerHappy;
  engine::Handle<engine::GameObject> womanSad;
  engine::Handle<engine::GameObject> womanHappy;

  void Start() override;

 private:
  void HayAt(engine::Collider2D& other);
  void BucketAt(engine::Collider2D& other);
  void PoopAt(engine::Collider2D& other);
  void FlowerStep();

  engine::Handle<engine::Image> bucketI;
  bool flowerWatered = false;
  bool flowerFertilized = false;

  static constexpr float kDungDelay = 1, kWinDelay = 1, kReactFrom = 0.5f, kPulseTo = 2;
};

// Registers Level281 and the fields a scene fills.
void register_level281(engine::TypeRegistry& r);
