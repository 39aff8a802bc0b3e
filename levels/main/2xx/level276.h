#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// The kid walks a three-leg route by itself; one draggable platform shows
// at both gaps and must be high while the kid crosses the first and low at
// the second. A fall starts the walk again.
class Level276 : public engine::Component {
 public:
  engine::AudioClipRef fallSound;
  float platformPosMin = 5;   // the most the platform may stand at the second gap
  float platformPosMax = 60;  // the least it must stand at the first gap
  engine::Handle<engine::GameObject> kid;
  std::vector<engine::Handle<engine::GameObject>> kidPoses;  // the start and the end of each leg
  engine::Handle<engine::GameObject> red2;                   // the platform that is dragged
  engine::Handle<engine::GameObject> red1;                   // its picture at the other gap
  std::vector<engine::Handle<TriggerEmitter>> triggers;      // the first gap, the second gap

  void Start() override;
  void LateUpdate() override;
  void Go();
  void Res();

 private:
  void InGap(int index);
  void Fall(int index);
  void Footsteps(bool on);

  static constexpr float kLegSeconds = 1;
  static constexpr float kFallSpeed = 400;
  static constexpr float kFallTo = -5000;
  static constexpr float kWrongDelay = 1;
  static constexpr float kRestartDelay = 0.5f;
};

// Registers Level276 and the fields a scene fills.
void register_level276(engine::TypeRegistry& r);
