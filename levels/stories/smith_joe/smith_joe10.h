#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The helicopter crosses the sky in five seconds. Joe's arrow caught by the
// jumping Smith carries him off and homes in on the helicopter; the
// helicopter arriving with him aboard wins.
class SmithJoe10 : public LevelBase {
 public:
  engine::AudioClipRef goWithArrowAudio, arrowAudio;
  engine::Handle<engine::AudioSource> heliAS;
  engine::AudioClipRef jumpAudio;
  engine::Handle<engine::GameObject> arrow;        // named "Arrow"
  engine::Handle<engine::GameObject> arrowTarget;  // its anchored position is the arrow's course
  engine::Vec2 arrowPos;
  float arrowSpeed = 300;
  engine::Handle<engine::GameObject> copter, copterTarget;
  engine::Vec2 copterPos;
  engine::Handle<ButtonExtended> joe;
  engine::Handle<ButtonExtended> smith;  // carries a TriggerEmitter
  std::vector<engine::Handle<engine::GameObject>> smithOnArrow;  // hidden at the start

  static constexpr float kFlight = 5, kHoming = 1, kShrinkTo = 0.3f, kJumpTo = 100;

  void Start() override;

 private:
  void Shoot();
  void Jump();
  void Caught(engine::Collider2D& other);
  void Arrived();
};

// Registers SmithJoe10 and the fields a scene fills.
void register_smith_joe10(engine::TypeRegistry& r);
