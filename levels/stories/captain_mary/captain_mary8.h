#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class RotateableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Steering by the compass: the needle follows the wheel. A heading held in
// the first window for 3 s brings the first island near; then one held in
// the second window for 3 s brings the second island and wins.
class CaptainMary8 : public LevelBase {
 public:
  engine::AudioClipRef disappearAudio, appearAudio;
  engine::Handle<RotateableItem> wheel;
  engine::Handle<engine::GameObject> needle;
  engine::Handle<engine::GameObject> island1, island1Target, island2, island2Target;
  int stage = 0;    // 0 steering to the first island, 1 to the second
  float timer = 0;  // seconds inside the window, decaying outside it
  engine::tween::TweenRef t1, t2;
  engine::Vec2 island1Pos, island2Pos;  // the islands' world positions at start
  bool isGettingCloser = false;         // which island sound plays in the second stage

  static constexpr float kHold = 3;
  struct Window {
    float from, to;  // exclusive
  };
  static constexpr Window kWindows[] = {{158, 243}, {92, 149}};

  void Start() override;
  void Update() override;

 private:
  // Moves the island toward its target by the time held; its new scale.
  float Approach(engine::GameObject& island, engine::Vec2 from, engine::GameObject& target, bool inside);
};

// Registers CaptainMary8 and the fields a scene fills.
void register_captain_mary8(engine::TypeRegistry& r);
