#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The mouse comes out for cheese dropped low enough only while the cat is
// hidden under the box; the box lifted while the mouse is out lets the cat
// catch it.
class Level217 : public engine::Component {
 public:
  engine::AudioClipRef catSound;
  engine::AudioClipRef mouseOutSound;
  engine::AudioClipRef catSlideSound;
  engine::Handle<TriggerEmitter> box;  // draggable; the cat is tagged "Player"
  engine::Handle<engine::GameObject> cat;
  engine::Handle<engine::GameObject> mouse;  // hidden while at home
  engine::Handle<DraggableItem> cheese;
  engine::Handle<engine::GameObject> refPoint;  // the cheese must lie strictly below its height

  void Start() override;
  void Update() override;
  // The mouse runs to the cheese, eats for a while, and goes home; the
  // cheese is back at its start by then.
  void MouseOut();
  void Catch();
  void Success();

 private:
  engine::Vec3 mouseStartPos;
  engine::Vec3 cheeseStartPos;
  bool isBoxOnCat = false;

  static constexpr const char* kSeq = "seq";
  static constexpr float kRun = 1, kEat = 2, kPounce = 1, kMeow = 1, kWinDelay = 1;
};

// Registers Level217 and the fields a scene fills.
void register_level217(engine::TypeRegistry& r);
