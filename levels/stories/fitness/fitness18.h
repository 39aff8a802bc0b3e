#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The girl in bed gets up to turn the light off each time the switch turns it
// on; the third time she takes the bulb out from her bed, which unlocks the
// drawer. The spare bulb from the drawer put in lights the lamp for good, and
// she gets up and goes. No fail.
class Fitness18 : public LevelBase {
 public:
  engine::AudioClipRef openDrawerAudio, removeBulbAudio, moveAudio;
  engine::Handle<ButtonExtended> drawer1;  // closed, locked until the bulb is out
  std::vector<engine::Handle<engine::GameObject>> drawer2;  // the open drawer and what it holds
  engine::Handle<TriggerEmitter> lampDrag;  // the spare, dragged to the lamp
  engine::Handle<ButtonExtended> btn;       // the light switch
  engine::Handle<engine::Image> btnImage;
  engine::SpriteRef btnOn, btnOff;
  int count = 0;  // switch presses taken
  engine::Handle<engine::Image> lamp;
  engine::SpriteRef lampOn, lampOff, lampNull;
  engine::Handle<engine::Image> bed;
  engine::SpriteRef bedFull, bedEmpty;
  engine::Handle<engine::GameObject> girlWalking, girlWalkingArm;
  engine::Vec2 girlWalkingPos{};
  engine::Handle<engine::GameObject> girlWalkingTarget;  // at the switch
  engine::Handle<engine::GameObject> girlOnBed, girlOnBedArm;
  engine::Handle<engine::GameObject> lampInHand;
  engine::Handle<engine::GameObject> girlTarget2;  // where she goes at the win

  static constexpr int kPressesToGetUp = 2, kLastPress = 3;
  static constexpr float kStep = 1, kPause = 0.5f;

  void Start() override;

 private:
  void Pressed();
  void TurnOff();
  void TakeBulb();
  void LampIn(engine::Collider2D& other);
};

// Registers Fitness18 and the fields a scene fills.
void register_fitness18(engine::TypeRegistry& r);
