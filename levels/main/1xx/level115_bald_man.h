#pragma once

#include "engine/object/component.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

// The bald man of level 115, beside his DraggableItem: he can be lifted and
// moved sideways but never pulled below where he stood, and says something
// when grabbed. The rest of the level is wired in its scene.
class Level115BaldMan : public engine::Component {
 public:
  engine::AudioClipRef ses;
  float min = 0;  // his world height when the scene starts

  void Start() override;
  void LateUpdate() override;
};

// Registers Level115BaldMan and the fields a scene fills.
void register_level115_bald_man(engine::TypeRegistry& r);
