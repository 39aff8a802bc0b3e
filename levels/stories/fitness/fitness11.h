#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two dumbbells for her hands: too heavy as they are, so her arms tremble
// and she pants; with the moon made 2.4 times its size she lifts them, and
// both arms lifting win.
class Fitness11 : public LevelBase {
 public:
  engine::AudioClipRef swishAudio, breatheAudio;
  engine::Handle<engine::GameObject> armL, armR;
  engine::Handle<engine::GameObject> faceRed;
  std::vector<engine::Handle<TriggerEmitter>> dumbles;         // dragged by the player
  std::vector<engine::Handle<engine::GameObject>> dumblesPlaced;  // [0] in the right hand, [1] in the left
  bool isMoonScaled = false;
  engine::Handle<engine::GameObject> moon;
  int count = 0;         // lifts started
  engine::TimerHandle c;  // the panting, started at most once

  static constexpr float kMoonScale = 2.4f, kHoldR = 295, kHoldL = -113, kLiftR = 40, kLiftL = -40,
                         kLiftSeconds = 1, kTremble = 1, kTrembleSeconds = 0.1f, kSwishDelay = 0.2f,
                         kSwishEvery = 1, kBreathEvery = 5;

  void Start() override;
  void Update() override;

 private:
  struct Hand {
    std::size_t placed;
    engine::Handle<engine::GameObject>& arm;
    float hold, lift;
  };
  Hand Side(std::size_t i) { return i == 0 ? Hand{0, armR, kHoldR, kLiftR} : Hand{1, armL, kHoldL, kLiftL}; }
  void Taken(engine::GameObject& dumbbell, engine::Collider2D& hand);
  void Lift(const Hand& h);
  engine::Routine Swish();
  engine::Routine Panting();

  bool panted_ = false;  // c can have ended: the panting never starts twice
};

// Registers Fitness11 and the fields a scene fills.
void register_fitness11(engine::TypeRegistry& r);
