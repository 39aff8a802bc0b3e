#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A boy and a girl on two cliffs with a gap between: the log, pinched to
// scale 1.4 or more, lies across the gap and they meet on it.
class Level289 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> heart;  // hidden until they meet
  engine::AudioClipRef swipeSound;
  engine::Handle<engine::Image> boy, girl;
  engine::SpriteRef boyHappy, girlHappy;
  engine::Handle<engine::GameObject> boyEndPos, girlEndPos;
  // With a DraggableItem, a PinchableItem and a box collider.
  engine::Handle<TriggerEmitter> log;
  engine::Handle<engine::GameObject> logT;       // set when the scene starts
  engine::Handle<engine::BoxCollider2D> logC;    // set when the scene starts

  static constexpr float kLongEnough = 1.4f, kWalkSeconds = 1, kHeartScale = 1.5f, kHeartSeconds = 0.5f,
                         kWinDelay = 1;

  void Start() override;
  void Update() override;

 private:
  void Bridge(engine::Collider2D& other);
  void Meet();
};

// Registers Level289 and the fields a scene fills.
void register_level289(engine::TypeRegistry& r);
