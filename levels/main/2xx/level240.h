#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A crying baby and a balloon: brought close enough, the balloon jumps into
// the baby's hand and the baby smiles. The level's own audio source plays
// the crying.
class Level240 : public engine::Component {
 public:
  engine::AudioClipRef smileSound;
  engine::Handle<engine::GameObject> cryFX;
  engine::Handle<DraggableItem> balloon;
  engine::Handle<engine::GameObject> balloonPos;
  engine::Handle<engine::Image> baby;
  engine::SpriteRef babyHappySprite;

  // World units between the balloon and the baby below which it is taken.
  static constexpr float kNear = 100, kSmileAfter = 0.2f, kWinAfter = 1;

  void Update() override;
  // The solved step.
  void Success();

 private:
  bool success = false;
};

// Registers Level240 and the fields a scene fills.
void register_level240(engine::TypeRegistry& r);
