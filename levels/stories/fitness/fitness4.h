#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The girl stands on the first of a row of platforms whose heights follow
// vertical handles. The handle of her platform dragged until it is level with
// the next one lets her walk over; five steps win.
class Fitness4 : public LevelBase {
 public:
  engine::AudioClipRef stairMoveAudio, girlMoveAudio;
  engine::Handle<engine::GameObject> face1, face2;
  engine::Handle<engine::GameObject> girl;
  float diffReq = 30;  // the largest height difference she steps over
  std::vector<engine::Handle<engine::GameObject>> btns;  // the handles, one per platform, each with a DraggableItem
  std::vector<engine::Handle<DraggableItem>> btnsB;      // built at the start
  std::vector<engine::Handle<engine::GameObject>> platforms;  // a platform's height is its size's height
  std::vector<float> btnStartPoses, platformStartPoses;
  int currentStep = 0;

  static constexpr int kLastStep = 5;
  static constexpr float kWalkSeconds = 1;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void StepOver();
  void SetHandle(int i, bool on);
  bool ready_ = false;  // the scene gave every platform and handle the steps read
};

// Registers Fitness4 and the fields a scene fills.
void register_fitness4(engine::TypeRegistry& r);
