#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The wallet opens when dragged up and to the left; tapped open, it lets
// new money out.
class Level66 : public engine::Component {
 public:
  static constexpr float kAngleMin = -90;  // degrees from straight up, clockwise
  static constexpr float kAngleMax = -15;
  static constexpr float kMinLength = 0.07f;  // of the screen
  static constexpr float kWinDelay = 2;

  // On the wallet, whose object also carries a standard button (not
  // interactable until it opens) and an animator with the state "anim".
  engine::Handle<ButtonExtended> walletBtn;
  engine::Handle<engine::GameObject> newMoneys;
  bool walletHolding = false;
  engine::Vec2 walletStartVec{};
  bool over = false;

  // The pointer's viewport point minus where the hold started.
  engine::Vec2 walletHoldVector() const;

  void Start() override;
  void Update() override;

 private:
  void WalletClicked();
};

// Registers Level66 and the fields a scene fills.
void register_level66(engine::TypeRegistry& r);
