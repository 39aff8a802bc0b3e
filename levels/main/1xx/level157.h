#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A car, a lake and a cloud. The cloud held over the lake for 2 s freezes
// it for good (leaving sooner starts the freeze over). Tapping the car
// starts its drive, which its animations end in Level157_car's Win over the
// frozen lake or Lose over open water. The cloud can be moved only while
// the car can be tapped.
class Level157 : public engine::Component {
 public:
  engine::AudioClipRef carSound, freezeSound;
  engine::Handle<TriggerEmitter> cloud;
  engine::Handle<engine::Image> lakeNormal, lakeFrozen;
  engine::Handle<ButtonExtended> car;  // with an Animator ("anim", "anim_frozen"), an Image and a Level157_car
  engine::Image* carImage = nullptr;  // looked up at start
  bool isFrozen = false;
  DraggableItem* cloudDI = nullptr;  // looked up at start
  engine::tween::TweenRef t;         // the freeze while it runs

  static constexpr float kFreezeSeconds = 2;

  void Start() override;
  void Update() override;
  // Animation event.
  void StopCarSound();

 private:
  void CloudEntered();
  void CloudLeft();
  void CarPressed();
  void SetLake(float frozen);
};

// On the car: its animations end the drive through these.
class Level157_car : public engine::Component {
 public:
  engine::AudioClipRef carSound;

  // Animation events.
  void Win();
  void Lose();
  void StopCarSound();
};

// Registers Level157, Level157_car and the fields a scene fills.
void register_level157(engine::TypeRegistry& r);
