#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A boy and a skirt: pulled more than threshold away from where it lay,
// the skirt makes the boy happy a second later and the level wins a second
// after that.
class Level147 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> etek;  // the skirt, draggable
  float threshold = 50;
  engine::Handle<engine::Image> boi;
  engine::SpriteRef boiHappi;
  engine::AudioClipRef sevinSes;  // joy
  bool over = false;
  engine::Vec2 etekStartPos{};

  static constexpr float kHappyDelay = 1, kWinDelay = 1;

  void Start() override;
  void Update() override;

 private:
  void Happy();
};

// Registers Level147 and the fields a scene fills.
void register_level147(engine::TypeRegistry& r);
