#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class RotateableItem;
class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// The hippo put on the palm tree; the tree bent back by 40 degrees or more
// and let go flings it away.
class Tom20 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> hippo;          // draggable
  engine::Handle<RotateableItem> treeWithHippo;  // hidden at first, turned by its ButtonExtended
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;

  static constexpr float kBendToFling = -40, kWinAfter = 1.5f;

  void Start() override;

  // Called by the scene's animation at the end of the fling.
  void Win();

 private:
  bool over = false;
};

// Registers Tom20, the fields a scene fills and the method its animation calls.
void register_tom20(engine::TypeRegistry& r);
