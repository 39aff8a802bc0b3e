#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Betty's UFO flies home: each planet whose pull catches it makes it circle
// there, the first planet, then the second, then the earth, where it
// spirals in and lands. An asteroid on the way blows it up.
class Betty20 : public LevelBase {
 public:
  struct Planet {
    float radius = 130;  // of the circle its satellites follow
    engine::Handle<engine::GameObject> rt;
    float speed = 2.5f;  // radians per second
  };
  struct Asteroid {
    float angle = 0;                // radians from +x, counter-clockwise
    const Planet* planet = nullptr;  // the one it circles; none: it stays where it is
    engine::Handle<engine::GameObject> rt;
  };

  static constexpr size_t kPlanets = 3, kAsteroids = 4;
  static constexpr float kLandAfter = 3, kSpiral = 1.5f, kLandedRadius = 20;

  engine::AudioClipRef disappearAudio, explodeAudio;
  std::vector<Planet> planets;      // the first planet, the second, the earth
  std::vector<Asteroid> asteroids;  // around the first, two around the second, the UFO
  engine::Handle<TriggerEmitter> ufoTE;
  engine::Handle<engine::GameObject> exp;  // hidden at first

  Asteroid& ufo() { return asteroids[kAsteroids - 1]; }

  void Start() override;
  void LateUpdate() override;

 private:
  void Touched(engine::Collider2D& other);
  void Capture(const Planet& planet);
  void Land();
  bool ready_ = false;
};

// Registers Betty20, its records and the fields a scene fills.
void register_betty20(engine::TypeRegistry& r);
