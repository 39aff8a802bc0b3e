#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Arrows bounce off the troll walking at Joe. One shake of the phone drops
// the piano: on the troll, while it walks under it, the level is won; a
// troll that gets past loses.
class Joe17 : public engine::Component {
 public:
  engine::AudioClipRef arrowReleaseAudio, arrowHitAudio, trollHitAudio, pianoHitAudio;
  engine::Handle<ButtonExtended> joeBtn;
  engine::Handle<engine::GameObject> arrow;  // with a TriggerEmitter
  float arrowSpeed = 300;                    // units a second
  engine::Vec2 arrowPos{};
  float trollPosMin = 50, trollPosMax = 115;  // under the piano
  engine::Handle<engine::GameObject> piano, troll;
  float trollSpeed = 150;  // units a second
  float pianoTargetY = -154;
  bool over = false;
  engine::tween::TweenRef t;  // the shot in flight
  bool resetted = false;

  static constexpr float kTrollPast = -152, kShotReach = 5000;
  static constexpr float kPianoSoundAfter = 0.2f, kFallSeconds = 0.5f, kHitTestAfter = 0.25f, kTrollSoundAfter = 0.35f;
  static constexpr float kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Shoot();
  void Stopped();
  void Shaken();
  void Res();
};

// Registers Joe17 and the fields a scene fills.
void register_joe17(engine::TypeRegistry& r);
