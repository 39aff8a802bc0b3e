#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A crying baby: rubbing it, the finger held down and moving, for 2 s makes
// it smile and break wind. Letting go loses the rubbing done so far.
class Level110 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> glass1Btn;  // the baby's press area
  engine::Handle<engine::Image> bebe;
  engine::Handle<engine::GameObject> gozyasi;  // the tears
  engine::SpriteRef bebeSmile;
  engine::Handle<engine::GameObject> gaz;  // the wind cloud, hidden at start
  engine::AudioClipRef smileSound;
  bool glass1Pressing = false;
  bool glass1Done = false;
  float glass1Timer = 0;
  float mousePosThreshold = 3;  // pixels a frame
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  bool over = false;

  void Start() override;
  void Update() override;

 private:
  void Smile();
};

// Registers Level110 and the fields a scene fills.
void register_level110(engine::TypeRegistry& r);
