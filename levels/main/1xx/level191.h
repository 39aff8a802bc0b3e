#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// A cat, a dog and a fish: the cat must be dragged to the fish while the
// dog looks the other way. The look button turns the dog; dragging the cat
// inside the zone the dog faces makes the dog run at it (wrong, then a
// reset). A cat resting in the watched zone is not seen.
class Level191 : public engine::Component {
 public:
  engine::AudioClipRef blinkSound;  // the dog turns
  engine::AudioClipRef eatSound;
  engine::Handle<engine::Image> dog;  // also carries its run sound (an audio source)
  engine::SpriteRef dogRight, dogLeft;
  engine::Handle<ButtonExtended> lookButton;
  // With a DraggableItem, an audio source played while dragged and a first
  // child marking its mouth.
  engine::Handle<TriggerEmitter> cat;
  bool lookingRight = true;
  int catZone = 2;  // 0 left zone, 1 no zone, 2 right zone
  bool over = false;
  DraggableItem* catDI = nullptr;
  std::vector<engine::Vec2> pos{{}, {}};  // world start positions of the dog and the cat

  static constexpr float kEat = 0.5f, kRun = 0.5f, kWinDelay = 0.5f;

  void Start() override;
  void Update() override;
  void Res();

 private:
  void Look();
  void CatEnter(engine::Collider2D& other);
  void CatExit(engine::Collider2D& other);
  void Eat(engine::Collider2D& fish);
  void Caught();
  void ShowDog();
};

// Registers Level191 and the fields a scene fills.
void register_level191(engine::TypeRegistry& r);
