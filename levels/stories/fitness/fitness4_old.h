#pragma once

#include <map>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The earlier stairs: the handles work in fixed pairs (0 with 4, 1 with 3,
// 2 with 5), each raising its own platform and lowering its partner's by as
// much, so the girl's platform moves only through its partner's handle. Five
// steps win.
class Fitness4_old : public LevelBase {
 public:
  engine::Handle<engine::GameObject> face1, face2;
  engine::Handle<engine::GameObject> girl;
  float diffReq = 30;  // the largest height difference she steps over
  std::vector<engine::Handle<engine::GameObject>> btns;  // the handles, one per platform
  std::vector<engine::Handle<DraggableItem>> btnsB;      // built at the start
  std::vector<engine::Handle<engine::GameObject>> platforms;
  std::vector<float> btnStartPoses, platformStartPoses;
  int currentStep = 0;
  std::map<int, int> opposites{{0, 4}, {1, 3}, {2, 5}, {4, 0}, {3, 1}, {5, 2}};  // each handle's partner

  static constexpr int kLastStep = 5;
  static constexpr float kWalkSeconds = 1;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void StepOver();
  void SetPartnerHandle(bool on);
  bool ready_ = false;  // the scene gave every platform and handle the steps read
};

// Registers Fitness4_old and the fields a scene fills.
void register_fitness4_old(engine::TypeRegistry& r);
