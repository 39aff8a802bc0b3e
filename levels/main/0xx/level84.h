#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A child and a gift: the gift dragged onto the child makes it happy.
class Level84 : public engine::Component {
 public:
  engine::Handle<engine::Image> kid;
  engine::SpriteRef kidHappy;
  engine::Handle<TriggerEmitter> gift;  // its object also carries a DraggableItem

  void Start() override;

 private:
  void Give();
};

// Registers Level84 and the fields a scene fills.
void register_level84(engine::TypeRegistry& r);
