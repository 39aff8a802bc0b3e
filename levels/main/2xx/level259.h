#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// An arrow always points at the aim mark; shot, it hits only while the
// draggable target overlaps another collider (lies in the line of fire),
// and otherwise flies off and a new arrow is placed.
class Level259 : public engine::Component {
 public:
  engine::AudioClipRef throwSound;
  engine::AudioClipRef placeSound;
  engine::Handle<engine::Collider2D> targetCollider;  // its object carries a DraggableItem
  float arrowSpeed = 300;  // units per second
  engine::Handle<engine::GameObject> aim;
  engine::TemplateRef arrowPrefab;
  engine::Handle<engine::GameObject> arrowPos;  // where each new arrow is placed
  engine::Handle<engine::GameObject> currentArrow;  // none while one flies
  engine::Handle<ButtonExtended> shootButton;
  bool over = false;

  void Start() override;
  void Update() override;
  bool DoesIntersect() const;

 private:
  void NewArrow();
  void Shoot(ButtonExtended& button);

  float arrowWidth_ = 0;

  static constexpr float kFlyOff = 5000;
  static constexpr float kNextArrow = 1;
  static constexpr float kWinDelay = 1;
};

// Registers Level259 and the fields a scene fills.
void register_level259(engine::TypeRegistry& r);
