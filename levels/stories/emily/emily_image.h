#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// Emily's face on her picture: the levels make it smile or cry.
class EmilyImage : public engine::Component {
 public:
  engine::Handle<engine::Image> face;
  engine::SpriteRef faceHappySprite, faceSadSprite;

  void Smile();
  void Cry();
};

// Registers EmilyImage and the fields a scene fills.
void register_emily_image(engine::TypeRegistry& r);
