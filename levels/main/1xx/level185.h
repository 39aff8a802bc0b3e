#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class SwipeableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The tortoise and the hare race, and the hare wins in rabbitDur seconds.
// The shell swiped off the tortoise uncovers a rocket; pressed in time it
// shoots the tortoise ahead. A lost race shows the wrong effect and starts
// again from the line.
class Level185 : public engine::Component {
 public:
  engine::AudioClipRef slideSound, rocketSound;
  float rabbitDur = 2;
  float kapDur = 4;
  engine::Handle<SwipeableItem> shell;  // with an Image
  engine::Handle<engine::GameObject> rabbit;
  engine::SpriteRef rabbitShock;
  engine::Handle<engine::GameObject> rabbitTarget, kapTarget;  // only their world x counts
  engine::Handle<engine::GameObject> kap;  // the tortoise
  engine::Handle<ButtonExtended> rocketBtn;  // under the shell
  std::vector<engine::Handle<engine::GameObject>> fires;
  bool isShellOut = false;
  std::vector<engine::Vec2> pos{{}, {}, {}};  // world start positions of hare, tortoise and shell

  static constexpr float kShellLift = 150, kShellSeconds = 0.5f;
  static constexpr float kFlameScale = 1.2f, kFlameSeconds = 0.5f;
  static constexpr float kRocketX = 5000, kRocketSpeed = 1000, kWinDelay = 1;

  void Start() override;
  void LateUpdate() override;

  void Go();
  void Res();

 private:
  void ShellSwiped();
  void HareArrived();
  void Fire();
  void SetShellHits(bool on);
};

// Registers Level185 and the fields a scene fills.
void register_level185(engine::TypeRegistry& r);
