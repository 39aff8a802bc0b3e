#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A bald girl, her hair and a hat: the hat is turned upside down by dragging
// round it, the hair dropped into it, and the hat with the hair put on the
// girl's head.
class Level106 : public engine::Component {
 public:
  engine::Handle<engine::Image> girl;
  engine::SpriteRef girlBald;
  engine::SpriteRef girlHappy;  // with the hat on
  // The hat; its object also carries a TriggerEmitter and a box collider
  // that is off at start.
  engine::Handle<ButtonExtended> hat;
  engine::Handle<DraggableItem> hair;  // with a UI image
  engine::Handle<TriggerEmitter> hatWithHair;  // hidden at start; carries a DraggableItem
  engine::Handle<engine::GameObject> smileSound;  // shown to play the girl's happy sound
  engine::Handle<engine::Camera> cam;  // the main camera, when the scene has one
  bool hatPressing = false;
  engine::Vec2 mousePos{};      // the pointer in world coordinates
  engine::Vec2 dragStartVec{};  // the pointer from the hat's centre, last frame

  static constexpr float kSnapFrom = 170, kSnapTo = 190, kSoundEvery = 5, kWinDelay = 1;

  void Start() override;
  void Update() override;

 private:
  engine::Vec2 PointerWorld() const;
  engine::Vec2 HatCentre() const;
  void Ses();
  void HairIntoHat(engine::Collider2D& other);
  void HatOnGirl();
};

// Registers Level106 and the fields a scene fills.
void register_level106(engine::TypeRegistry& r);
