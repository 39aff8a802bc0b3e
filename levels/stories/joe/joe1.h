#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Joe asleep: the curtain swiped open wakes him, then he is dressed in
// order, jacket, hat, crossbow; the crossbow in his hands wins.
class Joe1 : public engine::Component {
 public:
  engine::AudioClipRef curtainAudio;
  engine::Handle<engine::GameObject> sleepFX;
  engine::Handle<SwipeableItem> window;  // with an Image
  engine::Handle<engine::Image> bed;
  engine::SpriteRef bedEmptySprite;
  std::vector<engine::Handle<engine::GameObject>> joe;  // the awake Joe
  engine::Handle<TriggerEmitter> jacket;                // with a DraggableItem
  engine::Handle<engine::GameObject> jacketFront;
  engine::Handle<engine::GameObject> joeJacket;
  engine::Handle<TriggerEmitter> hat;
  engine::Handle<engine::GameObject> joeHat;
  engine::Handle<TriggerEmitter> crossbow;
  engine::Handle<engine::Image> joeBody;
  engine::SpriteRef joeWithCrossbow;
  engine::Handle<engine::GameObject> arrow;
  int count = 0;  // 0 nothing on, 1 jacket, 2 hat

  static constexpr float kWinAfter = 1.5f;

  void Start() override;

 private:
  void Swiped();
  void Dropped(TriggerEmitter& piece, engine::Collider2D& on);
};

// Registers Joe1 and the fields a scene fills.
void register_joe1(engine::TypeRegistry& r);
