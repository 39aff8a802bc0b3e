#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// Five buttons pressed in order launch the rocket; the launch counts only
// while the phone is held in landscape left, where the rocket flies up.
class Level202 : public engine::Component {
 public:
  engine::AudioClipRef rocketSound;
  engine::AudioClipRef blinkSound;                   // the phone came to landscape left
  std::vector<engine::Handle<ButtonExtended>> btns;  // in press order; the first child of each is its label
  engine::Handle<engine::GameObject> rocket;         // its first child is the flame
  int count = 0;
  engine::Vec2 startPos{};
  bool isLeft = false;

  void Start() override;
  void Update() override;
  void Res();

 private:
  void Pressed(std::size_t i, ButtonExtended& button);
  void Launch();
  void TurnLabels(float degrees);
  engine::GameObject* Flame() const;

  engine::Vec3 flameScale_{1, 1, 1};
  static constexpr int kButtons = 5;
  static constexpr float kFlyToX = 5000;
  static constexpr float kFlySpeed = 350;
  static constexpr float kOutcomeDelay = 2;
};

// Registers Level202 and the fields a scene fills.
void register_level202(engine::TypeRegistry& r);
