#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// Drag the cloud into a band of heights, then jump: the cat lands on the
// cloud and jumps on to the top. Elsewhere the jump falls.
class Level243 : public engine::Component {
 public:
  engine::AudioClipRef failSound;
  engine::AudioClipRef jumpSound;
  engine::Handle<engine::GameObject> cat;
  engine::Handle<engine::Button> btnJump;
  engine::Handle<engine::GameObject> cloud;
  float jumpDur = 2;  // the fall; each half of the double jump takes half
  engine::Vec2 cloudExpectedRanges{0, 0};  // the cloud's anchored y strictly between x and y
  std::vector<engine::Handle<engine::GameObject>> failPosesT;
  std::vector<engine::Handle<engine::GameObject>> winPosesT;  // two on the cloud, two to the top
  std::vector<engine::Vec3> failPoses;                        // failPosesT at the start
  engine::Vec2 catStartPos{0, 0};

  void Start() override;
  void Jump();

 private:
  void Res();

  engine::Handle<DraggableItem> cloudItem_;
};

// Registers Level243 and the fields a scene fills.
void register_level243(engine::TypeRegistry& r);
