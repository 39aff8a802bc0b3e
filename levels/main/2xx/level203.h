#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class BoxCollider2D;
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// A tiny present for a crying kid: pinched up to full size (scale 1.5) it
// can be dragged onto him, and he cheers up.
class Level203 : public engine::Component {
 public:
  engine::AudioClipRef smileSound;
  // On the pinchable, draggable item (with a DraggableItem and a
  // PinchableItem).
  engine::Handle<TriggerEmitter> item;
  engine::Handle<engine::BoxCollider2D> target;  // on only while the item is big enough
  engine::Handle<engine::Image> kid;             // its object has an audio source
  engine::SpriteRef kidHappy;

  static constexpr float kFullSize = 1.5f, kSmileDelay = 1, kWinDelay = 2;

  void Start() override;
  void Update() override;

 private:
  void Land(engine::Collider2D& other);
  bool landed_ = false;
};

// Registers Level203 and the fields a scene fills.
void register_level203(engine::TypeRegistry& r);
