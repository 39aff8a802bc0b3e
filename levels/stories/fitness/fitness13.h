#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two other girls: the wedge pulled from under the ball rolls it into the
// one exercising her arms, and two weights on each end of the barbell,
// taking turns, topple the other. Both down win.
class Fitness13 : public LevelBase {
 public:
  engine::AudioClipRef dumbellSnapAudio;
  engine::Handle<engine::AudioSource> yuvarAS;  // the ball rolling
  engine::AudioClipRef girlFallAudio;
  engine::Handle<TriggerEmitter> takoz;  // the wedge, dragged
  engine::Handle<engine::GameObject> ball;  // with a TriggerEmitter
  engine::Handle<engine::GameObject> armGirl;
  engine::Handle<engine::GameObject> armGirlF1, armGirlF2;  // standing, fallen
  engine::Handle<TriggerEmitter> weightTrigL, weightTrigR;
  std::vector<engine::Handle<engine::GameObject>> weightSnappedL, weightSnappedR;  // two each, hidden
  engine::Handle<engine::GameObject> girl2;
  engine::Handle<engine::GameObject> girl2F1, girl2F2;  // standing, toppled
  engine::Handle<engine::GameObject> face1, face2;

  static constexpr float kRollFor = 3, kRollSpeed = 200, kRollX = -5000, kSpinSeconds = 1, kHop = 100,
                         kHopSeconds = 0.5f, kFallAngle = -272, kFallSeconds = 1, kWinAfterFall = 1,
                         kToppleAngle = 45, kToppleSeconds = 1.5f;

  void Start() override;

 private:
  void WedgeOut(engine::Collider2D& other);
  void BallHit(engine::Collider2D& other);
  // A weight on one end: that end closes and the other opens.
  void Weight(engine::Collider2D& other, bool left);
  void BothDown(const engine::Handle<engine::GameObject>& otherDown);
};

// Registers Fitness13 and the fields a scene fills.
void register_fitness13(engine::TypeRegistry& r);
