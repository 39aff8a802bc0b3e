#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class Label;
class TypeRegistry;
}  // namespace engine

// The plane climbs while the phone is upside down and sinks otherwise; kept
// between two heights until the time runs out, it wins. Out of the band the
// wrong effect shows and the flight starts again.
class Tom12 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  engine::Handle<engine::Label> timerTextField;
  engine::Handle<engine::GameObject> plane;  // its animator is off until the win
  float timerMax = 10;
  float timer = 10;
  float planeMoveSpeed = 10;
  float planeMaxY = 450;
  float planeMinY = 190;

  static constexpr int kUpsideDown = 2;
  static constexpr float kWinAfter = 1;

  void Awake() override;
  void Update() override;

 private:
  void ShowTime(float seconds);
  void Reset();

  engine::Vec2 planePos{};
  bool over = false;
};

// Registers Tom12 and the fields a scene fills.
void register_tom12(engine::TypeRegistry& r);
