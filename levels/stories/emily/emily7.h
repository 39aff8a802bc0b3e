#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The honey jar lures the bee out; flown over the flower it takes pollen,
// and over three buds it makes them bloom.
class Emily7 : public engine::Component {
 public:
  engine::AudioClipRef beeAudio, flowerAudio, polenAudio;
  engine::Handle<TriggerEmitter> bee;  // hidden until the jar is far enough
  engine::Handle<DraggableItem> honey;
  engine::SpriteRef beeHoneyed, flowerSprite;
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilyHappySprite;
  float beeMaxSpeed = 150;       // canvas units per second
  float beeCurSpeed = 0;
  float beeDistToComeOut = 60;   // canvas units
  float acc = 0.2f;              // blend towards the wanted speed, per frame
  engine::Handle<engine::GameObject> honeyRT, beeRT;
  int count = 0;  // buds bloomed
  bool isBeeHoneyed = false;

  static constexpr int kBuds = 3;
  static constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.25f, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void OnTouch(engine::Collider2D& other);
};

// Registers Emily7 and the fields a scene fills.
void register_emily7(engine::TypeRegistry& r);
