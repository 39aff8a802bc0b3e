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

// A sad face: each corner of the mouth is pressed and pulled upward, and
// turns up; with both up the face smiles. A pull another way does nothing
// and may be tried again while still held.
class Level169 : public engine::Component {
 public:
  static constexpr float kAngleMin = -45;  // degrees from straight up, clockwise
  static constexpr float kAngleMax = 45;
  static constexpr float kMinLength = 0.05f;  // of the screen
  static constexpr float kWinDelay = 1;
  static constexpr engine::Vec3 kUpScale{1.5f, -1.5f, 1};  // enlarged and flipped: the corner turns up

  engine::AudioClipRef mouthSound, simleSound;
  engine::Handle<engine::GameObject> mouthLeft, mouthRight;
  engine::Handle<ButtonExtended> mouthLeftBtn, mouthRightBtn;
  bool mouthLeftHolding = false, mouthLeftDone = false;
  bool mouthRightHolding = false, mouthRightDone = false;
  engine::Vec2 mouthLeftStartVec{}, mouthRightStartVec{};
  bool over = false;

  // The pointer's viewport point minus where the corner's hold started.
  engine::Vec2 mouthLeftHoldVec() const;
  engine::Vec2 mouthRightHoldVec() const;

  void Start() override;
  void Update() override;

 private:
  // Lifts the corner when its hold points up far enough; true when it did.
  bool TryLift(bool holding, bool& done, engine::Vec2 hold, const engine::Handle<engine::GameObject>& picture);
};

// Registers Level169 and the fields a scene fills.
void register_level169(engine::TypeRegistry& r);
