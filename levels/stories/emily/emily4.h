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

// The hay made full-sized, so that the cows can eat.
class Emily4 : public engine::Component {
 public:
  engine::AudioClipRef winAudio;
  engine::Handle<engine::GameObject> hay;  // the player changes its scale
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilyHappy;
  std::vector<engine::Handle<engine::Image>> cows;
  std::vector<engine::SpriteRef> cowSprites;  // each cow's happy picture, same order
  bool over = false;

  static constexpr float kFullSize = 1, kWinAfter = 1.5f;

  void Update() override;
};

// Registers Emily4 and the fields a scene fills.
void register_emily4(engine::TypeRegistry& r);
