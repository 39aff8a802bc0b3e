#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class Image;
class Transform;
class TypeRegistry;
}  // namespace engine

// A mayonnaise bottle above a plate: with the phone upside down the bottle
// points down, and a shake then squirts the mayonnaise onto the food.
class Level108 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bottle;
  engine::Handle<engine::Image> mayonezzed;  // the mayonnaise on the food, transparent at start
  engine::Handle<engine::GameObject> fx;     // the squirt, hidden at start
  bool shaked = false;
  bool bottleUp = true;

  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 5;
  float shakeDetectionThreshold = 3;  // squared when the scene starts
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{};

  static constexpr float kPourDelay = 1, kPourSeconds = 2;

  void Start() override;
  void Update() override;
  void Shake();
};

// Registers Level108 and the fields a scene fills.
void register_level108(engine::TypeRegistry& r);
