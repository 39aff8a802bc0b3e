#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Joe stood on the car's boot lid: the first press on the car opens its
// door, the next ones open and close the lid, and the lid opening under Joe
// flings him over the wolf to the woman.
class Joe12 : public engine::Component {
 public:
  engine::AudioClipRef doorAudio, jumpAudio;
  engine::Vec2 womanPos{};
  engine::Handle<engine::GameObject> woman, wolf;
  float jumpPower = 1;
  engine::Handle<TriggerEmitter> joe;  // with a DraggableItem
  std::vector<engine::Handle<engine::GameObject>> joeTargetPos;  // the flight's waypoints; the last gives his size
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::Image> car;
  engine::SpriteRef carOpen;
  engine::Handle<engine::GameObject> lid;
  bool isLidOpen = false, isJoeOnLid = false;
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappy;

  static constexpr float kLidSeconds = 0.25f, kLidOpenAngle = -40, kFlightSeconds = 1, kWinAfter = 2.5f;

  void Start() override;

 private:
  void Pressed();
  void Fling();
  bool flung_ = false;  // Joe flies once, however often the lid opens
};

// Registers Joe12 and the fields a scene fills.
void register_joe12(engine::TypeRegistry& r);
