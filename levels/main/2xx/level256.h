#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Bullies crowd round the hero: the phone turned upside down makes them
// fall out of the picture, and the hero smiles.
class Level256 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  engine::Handle<engine::Image> hero;
  engine::SpriteRef heroHappy;
  std::vector<engine::Handle<engine::GameObject>> bullies;  // UI rectangles, each with an image
  engine::SpriteRef bullySad;
  bool over = false;

  static constexpr float kFallToY = 5000, kFallSpeed = 400, kWinDelay = 1.5f;

  void Update() override;
};

// Registers Level256 and the fields a scene fills.
void register_level256(engine::TypeRegistry& r);
