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

// Drag the cat itself far enough right, then jump across; from further
// left the jump falls.
class Level249 : public engine::Component {
 public:
  engine::AudioClipRef failSound;
  engine::AudioClipRef jumpSound;
  engine::Handle<engine::GameObject> cat;  // carries the DraggableItem
  float catMinXToWin = 100;                // the least anchored x that makes it
  engine::Handle<engine::Button> btnJump;
  float jumpDur = 2;
  std::vector<engine::Handle<engine::GameObject>> failPosesT;
  std::vector<engine::Handle<engine::GameObject>> winPosesT;
  std::vector<engine::Vec3> failPoses;  // failPosesT at each failing jump
  engine::Vec2 catStartPos{0, 0};

  void Start() override;
  void Jump();

 private:
  void Res();

  engine::Handle<DraggableItem> catItem_;
};

// Registers Level249 and the fields a scene fills.
void register_level249(engine::TypeRegistry& r);
