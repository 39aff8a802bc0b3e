#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A picture that flies off the screen once dragged near any edge of it;
// sits on the picture beside its DraggableItem.
class Level138_76 : public engine::Component {
 public:
  engine::AudioClipRef ses;  // as it flies off
  float horizontalThreshold = 170;
  float verticalThreshold = 35;
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<engine::GameObject> rt;  // the picture itself, found at start
  bool moved = false;

  static constexpr float kFlyBy = 500, kFlySpeed = 150, kWinDelay = 1;

  void Start() override;
  void Update() override;
  void Win();
};

// Registers Level138_76 and the fields a scene fills.
void register_level138_76(engine::TypeRegistry& r);
