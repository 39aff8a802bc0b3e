#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// The meat dragged to Tom: the first thing it touches makes him happy.
class Tom2 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> meat;  // with a DraggableItem
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomFaceHappySprite;

  static constexpr float kWinAfter = 1;

  void Start() override;
};

// Registers Tom2 and the fields a scene fills.
void register_tom2(engine::TypeRegistry& r);
