#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A car stuck behind another: the flashing light put on its roof lights up
// and pulses, the car moves up behind the other and that one drives off.
class Level198 : public engine::Component {
 public:
  static constexpr float kPulseScale = 1.8f;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kCarDown = 250;  // anchored units
  static constexpr float kCarSeconds = 1;
  static constexpr float kCar2EndX = -5000;
  static constexpr float kCar2Speed = 400;  // units per second
  static constexpr float kWinDelay = 3;     // from the snap

  engine::AudioClipRef snapSound;
  engine::Handle<TriggerEmitter> cakar;
  engine::SpriteRef cakarImg2;
  engine::Handle<engine::GameObject> car;
  engine::Handle<engine::GameObject> car2;

  void Start() override;

 private:
  void Placed(TriggerEmitter& light, engine::Collider2D& roof);
};

// Registers Level198 and the fields a scene fills.
void register_level198(engine::TypeRegistry& r);
