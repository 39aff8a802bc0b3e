#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class ButtonExtended;
class DraggableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The crossbow always misses the spider. The slipper far back on the shelf,
// pulled out by its handle, grows to full size and then swats it.
class Joe11 : public engine::Component {
 public:
  engine::AudioClipRef spiderAudio, hitAudio, fallAudio;
  engine::Handle<engine::GameObject> spider;
  engine::Handle<AnimationEventEmitter> spiderDead;  // hidden; its animation ends with its end event
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappy;
  engine::Handle<ButtonExtended> joe;  // press to shoot
  engine::Handle<engine::GameObject> arrow, arrowTarget;
  engine::Vec2 arrowPos{};
  engine::Handle<DraggableItem> slipper;       // off until full size; with a TriggerEmitter
  engine::Handle<engine::GameObject> slipperChild;  // the handle, with a DraggableItem of its own
  float baseScale = 0.2f;

  static constexpr float kSpiderAfter = 2, kShotSeconds = 0.5f, kFallAfter = 0.3f, kWinAfter = 1.5f;
  static constexpr float kGrowFrom = 0.2f, kGrowBy = 0.8f, kGrowDistance = 250, kFullSize = 0.95f;

  void Start() override;
  void Update() override;

 private:
  void Shoot();
  void Swatted();
};

// Registers Joe11 and the fields a scene fills.
void register_joe11(engine::TypeRegistry& r);
