#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A flashlight and two mirrors; each tap turns a mirror by 45 degrees. With
// both mirrors at the right angles the flashlight's beam reaches the child
// and the level is won; at any other angles the press is wrong.
class Level129 : public engine::Component {
 public:
  static constexpr float kStepDegrees = 45;
  static constexpr int kSteps = 8;
  static constexpr float kWinDelay = 4.5f;

  engine::Handle<ButtonExtended> flash;
  engine::Handle<ButtonExtended> mirror1;
  engine::Handle<ButtonExtended> mirror2;
  engine::AudioClipRef isikSes;         // the light
  engine::AudioClipRef cocukGulmeSesi;  // the child's laugh
  // Each mirror's step, 0 to 7, of 45 degrees.
  int mirror1State = 0;
  int mirror2State = 2;

  void Start() override;

  // Animation events of the beam.
  void PlayAudio();
  void PlayLaughAudio();

 private:
  void Turn(ButtonExtended& mirror, int& state);
  void FlashPressed();
};

// Registers Level129, the fields a scene fills and the methods its beam
// animation calls.
void register_level129(engine::TypeRegistry& r);
