#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class Animator;
class TypeRegistry;
}  // namespace engine

// A fragile vase and a hand to hold it by: shaking the phone while the hand
// is held shakes the coin out ("win"); shaking it unheld breaks the vase
// ("break"), answers wrong and puts it back ("initial") to try again.
class Level104 : public engine::Component {
 public:
  static constexpr float kEffectDelay = 1.5f;
  static constexpr float kRestoreDelay = 1;  // after the wrong effect

  engine::Handle<ButtonExtended> b;
  engine::Handle<engine::Animator> anim;  // states "win", "break", "initial"
  bool pressing = false;
  bool shaked = false;

  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 5;
  float shakeDetectionThreshold = 3;  // squared when the scene starts
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{};

  void Start() override;
  void Update() override;
  void Shake();

 private:
  void Play(const char* state);
};

// Registers Level104 and the fields a scene fills.
void register_level104(engine::TypeRegistry& r);
