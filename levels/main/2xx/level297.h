#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A traffic jam wider than the screen, a horn every ten seconds. Drag the
// street to find the driver asleep at the front and tap him: he wakes up and
// both cars drive off.
class Level297 : public engine::Component {
 public:
  engine::AudioClipRef hornSound;
  engine::AudioClipRef wakeUpSound;
  float speed = 300;  // canvas units per second of the departing cars
  engine::Handle<engine::GameObject> sleepFX;
  engine::Handle<engine::Image> carYellow;
  engine::Handle<engine::Image> carRed;
  engine::SpriteRef car2;  // the yellow car, its driver awake
  engine::SpriteRef car3;  // the red car leaving
  engine::Handle<ButtonExtended> btn;
  engine::Handle<DraggableItem> sceneDrag;

  void Start() override;

 private:
  void PlayHorn();
  void WakeUp();
  void DriveOff();
  void Leave(engine::Image& car, float delay);

  static constexpr float kHornEvery = 10;
  static constexpr float kDriveAfter = 1;
  static constexpr float kWinAfter = 2;
  static constexpr float kBob = 0.1f;
  static constexpr float kBobSeconds = 0.25f;
  static constexpr float kAway = 5000;
  static constexpr float kRedDelay = 0.15f;
};

// Registers Level297 and the fields a scene fills.
void register_level297(engine::TypeRegistry& r);
