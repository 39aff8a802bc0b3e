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

// The shopping bag on the slope, dragged down to its foot, falls over and
// spills what it holds; the cabbage brought to the girl's ice cream puts her
// off it. No fail.
class Fitness17 : public LevelBase {
 public:
  engine::AudioClipRef brokoliAudio, dropAudio, fallAudio;
  engine::Handle<engine::GameObject> cream, creamTarget;  // the scoop, and where it drops
  bool isBagFallen = false;
  engine::Handle<engine::GameObject> bag;   // on the slope, dragged
  engine::Handle<engine::GameObject> bag2;  // fallen
  std::vector<engine::Handle<engine::GameObject>> items, itemTargets;  // what spills, and where to
  engine::Handle<TriggerEmitter> iceCream;
  engine::Handle<engine::GameObject> face1, face2;

  // The slope: the bag's height follows its x along this line.
  static constexpr float kSlopeX0 = 138, kSlopeX1 = 240, kSlopeY0 = -94, kSlopeY1 = -47;
  static constexpr float kFallAtX = 140, kStep = 1, kScoopSeconds = 0.5f;

  void Start() override;
  void LateUpdate() override;

 private:
  void Fall();
  void Fed(engine::Collider2D& other);
};

// Registers Fitness17 and the fields a scene fills.
void register_fitness17(engine::TypeRegistry& r);
