#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The treadmill: the first press starts the belt, two more speed it up, each
// at least a second after the last, and the laces must be tied before the
// third. Then she runs at top speed and turns fit; a press too soon or with a
// lace untied throws her off.
class Fitness8 : public LevelBase {
 public:
  engine::AudioClipRef flyAudio;
  engine::Handle<engine::AudioSource> treadmill1AS, treadmill2AS;  // the belt at the first and the higher speeds
  engine::AudioClipRef breatheAudio;
  engine::AudioClipRef btnAudio;  // not played
  engine::Handle<engine::GameObject> bant;        // the belt's moving picture
  engine::Handle<engine::GameObject> bantTarget;  // where it runs to before it starts again
  float bantSpeed = 250;
  engine::Handle<engine::GameObject> girl;
  engine::Handle<ButtonExtended> btn;  // the speed button
  float timer1 = 0, timer2 = 0;        // seconds since the first and the second press
  int count = 0;                       // presses taken
  engine::Handle<engine::GameObject> face1, ter1, ter2, face2;
  engine::Handle<ButtonExtended> btn1, btn2;  // the laces
  engine::Handle<engine::GameObject> sholace1_1, sholace2_1;  // untied
  engine::Handle<engine::GameObject> sholace1_2, sholace2_2;  // tied
  engine::Handle<engine::GameObject> exp;    // the change effect
  engine::Handle<engine::GameObject> girl2;  // fit

  static constexpr float kGap = 1, kBreathEvery = 5, kBob = 30, kFitAfter = 2.5f, kWinDelay = 2.5f,
                         kFlySpeed = 400, kFlyX = -5000, kTurnSeconds = 1, kFailDelay = 2;

  void Start() override;
  void Update() override;

 private:
  void Press();
  void SpeedUp(float bob, float k);
  void Run(float bob, float k);
  void StopAll();
  void ThrowOff();
  engine::Routine Panting();

  engine::Vec2 bantStart_{}, girlStart_{};
};

// Registers Fitness8 and the fields a scene fills.
void register_fitness8(engine::TypeRegistry& r);
