#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/ui/pointer_events.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A cookie in two halves for two children. A half follows its finger only
// while both halves are held, and both must reach their child ("Player" the
// left half, "Enemy" the right) during one two-finger hold; lifting either
// finger sends both back.
class Level61 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> angerFX;
  bool over = false;
  engine::Handle<TriggerEmitter> left;
  engine::Handle<TriggerEmitter> right;
  engine::Handle<DraggableItem> leftDr;  // switched off in the scene
  engine::Handle<DraggableItem> rightDr;
  engine::Handle<ButtonExtended> leftBtn;  // the areas pressed to take each half
  engine::Handle<ButtonExtended> rightBtn;
  engine::Handle<engine::Animator> cookie;
  engine::Handle<engine::Image> kids;
  engine::SpriteRef kidsHappy;
  bool leftPressing = false;
  bool rightPressing = false;
  bool leftSlided = false;
  bool rightSlided = false;
  engine::Vec2 leftStartPos{};
  engine::Vec2 rightStartPos{};
  engine::PointerEventData leftPointerEventData;
  engine::PointerEventData rightPointerEventData;

  float winDelay = 1;

  void Start() override;

 private:
  void Pressed(bool leftSide, const engine::PointerEventData& p);
  void Released(bool leftSide);
  void Entered(bool leftSide, engine::Collider2D& other);
  void Win();
};

// Registers Level61 and the fields a scene fills.
void register_level61(engine::TypeRegistry& r);
