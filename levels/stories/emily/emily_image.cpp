/*
 * Switches the sprite on Emily's face to the happy or the sad one; each call looks the face up
 * again and does nothing to it if the reference is empty.
 */
#include "levels/stories/emily/emily_image.h"

#include "core/level_base/scene_refs.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"

void EmilyImage::Smile() {
  if (engine::Image* f = SceneRefs::Need(face, *this, "face")) f->setSprite(faceHappySprite.name);
}

void EmilyImage::Cry() {
  if (engine::Image* f = SceneRefs::Need(face, *this, "face")) f->setSprite(faceSadSprite.name);
}

void register_emily_image(engine::TypeRegistry& r) {
  r.type<EmilyImage>("EmilyImage")
      .field("face", &EmilyImage::face)
      .field("faceHappySprite", &EmilyImage::faceHappySprite)
      .field("faceSadSprite", &EmilyImage::faceSadSprite);
}
