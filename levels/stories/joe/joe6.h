#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Timed shots: a cursor slides to and fro over a bar; shot while it is on
// the green part, the arrow hits that stage's zombie. Three stages, each
// faster with less green; a shot beside it flies off and Joe aims again.
class Joe6 : public engine::Component {
 public:
  engine::AudioClipRef arrowReleaseAudio, arrowHitAudio;
  float arrowSpeed = 250;  // units a second
  std::vector<engine::Handle<engine::GameObject>> zombies;
  float cursorMax = 277;  // the cursor turns beyond +-cursorMax
  std::vector<float> cursorSpeed;
  std::vector<float> greenBarMax;  // half the green bar's width
  std::vector<engine::Handle<engine::GameObject>> greenBars;
  engine::Handle<engine::GameObject> cursor;
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::GameObject> joeCorr, joeWrong;
  engine::Handle<engine::GameObject> arrowCorrect;
  std::vector<engine::Handle<engine::GameObject>> arrowTarget;
  engine::Handle<engine::GameObject> arrowWrong, arrowWrongTarget;
  float cursorDir = 1;
  int curStage = 0;
  std::array<engine::Vec2, 2> arrowPos{};  // start of arrowCorrect and arrowWrong
  bool isReloading = false;                // an arrow is in flight
  bool isInRange = false;
  bool over = false;

  static constexpr int kStages = 3;
  static constexpr float kWinAfter = 1, kBreathMaxDelay = 0.5f;

  void Start() override;
  void Update() override;

 private:
  void Shoot();
  void Hit();
  void Landed();
  void ShowArrow();
};

// Registers Joe6 and the fields a scene fills.
void register_joe6(engine::TypeRegistry& r);
