#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// The sick monkey hides among the monkeys until the phone is shaken; then it
// takes the fifth monkey's place, and tapping it wins. The others are wrong.
class Level18 : public engine::Component {
 public:
  static constexpr int kHidingMonkey = 4;

  engine::TemplateRef wrong;
  engine::TemplateRef corr;
  std::vector<engine::Handle<engine::Button>> monkeys;  // at least five
  engine::Handle<engine::Button> monkeySick;            // hidden at first
  bool shaked = false;

  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 5;
  float shakeDetectionThreshold = 3;  // squared when the scene starts
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{};

  void Start() override;
  void Update() override;
};

// Registers Level18 and the fields a scene fills.
void register_level18(engine::TypeRegistry& r);
