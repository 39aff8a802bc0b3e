#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Animator;
class TypeRegistry;
}  // namespace engine

// A girl with a bow and a target: the target, held, is spread bigger with
// two fingers; the girl, tapped, shoots, and only a big enough target is hit.
class Level134 : public engine::Component {
 public:
  static constexpr const char* kIdleClip = "Level134_ArrowIdle";
  static constexpr float kWinDelay = 0.5f;

  engine::Handle<ButtonExtended> girl;
  engine::Handle<ButtonExtended> btn;  // the target, which also carries a TriggerEmitter
  engine::Handle<engine::Animator> arrow;
  engine::AudioClipRef okSal;  // the arrow let go
  engine::AudioClipRef okVur;  // the arrow hits
  float initialFingersDistance = 0;
  engine::Vec3 initialScale{1, 1, 1};
  float scaleMin = 1;
  float scaleMax = 2;
  bool over = false;
  bool isPressing = false;

  void Start() override;
  void Update() override;

 private:
  void Shoot();
  void Hit();
};

// Registers Level134 and the fields a scene fills.
void register_level134(engine::TypeRegistry& r);
