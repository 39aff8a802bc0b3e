#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A vampire and a child in a dark room: the curtain, pressed and pulled to
// the left or to the right, opens to that side; the daylight drives the
// vampire off and the child is happy. Any other pull does nothing.
class Level170 : public engine::Component {
 public:
  static constexpr float kLeftMin = -135, kLeftMax = -45;  // degrees from straight up, clockwise
  static constexpr float kRightMin = 45, kRightMax = 135;
  static constexpr float kMinLength = 0.05f;  // of the screen
  static constexpr float kWinDelay = 1.5f;

  engine::AudioClipRef curtainSound;
  engine::Handle<engine::GameObject> fronBlack, curtainLose, curtainWinLeft, curtainWinRight;
  engine::Handle<engine::GameObject> wamipreLose, wampireWin, kidLose, kidWin;
  bool over = false;
  engine::Handle<ButtonExtended> mouthLeftBtn;  // over the curtain
  bool mouthLeftHolding = false;
  engine::Vec2 mouthLeftStartVec{};

  // The pointer's viewport point minus where the hold started.
  engine::Vec2 mouthLeftHoldVec() const;

  void Start() override;
  void Update() override;

 private:
  void Open(bool toLeft);
};

// Registers Level170 and the fields a scene fills.
void register_level170(engine::TypeRegistry& r);
