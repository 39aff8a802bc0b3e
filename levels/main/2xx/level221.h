#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A race of a hare (2 s) and a tortoise (4 s). The shell, swiped off the
// tortoise's back, stays behind in the hare's lane; the hare trips over it
// and the tortoise wins. A hare that arrives first starts a new race.
class Level221 : public engine::Component {
 public:
  engine::AudioClipRef slideSound, rabbitFallSound, victorySound;
  float rabbitDur = 2;
  float kapDur = 4;
  engine::Handle<SwipeableItem> shell;  // on the shell's image
  engine::Handle<engine::GameObject> rabbit;
  engine::Handle<engine::Image> rabbitImage;
  engine::SpriteRef rabbitSuprised;
  engine::Handle<engine::GameObject> rabbitTarget;
  engine::Handle<engine::GameObject> kap;
  engine::Handle<engine::GameObject> kapTarget;
  engine::Handle<TriggerEmitter> rabbitTE;

  static constexpr float kShellRise = 150, kShellSeconds = 0.5f, kFallSeconds = 0.3f, kFallTurn = -70,
                         kFallSlide = 200, kWinDelay = 0.5f;

  void Start() override;
  void LateUpdate() override;
  void Go();
  void Res();

 private:
  void ShellOff();
  void Swipeable(bool on);
  void RabbitArrived();
  void KapArrived();
  void Trip();

  bool isShellOut = false;
  std::array<engine::Vec2, 3> startPositions{};  // hare, tortoise, shell
  bool isRabbitFall = false;
};

// Registers Level221 and the fields a scene fills.
void register_level221(engine::TypeRegistry& r);
