#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// Tickling the cat: hold it and keep rubbing. Half the rubbing time makes it
// giggle, the whole time makes it laugh and wins; letting go starts again.
class Tom1 : public engine::Component {
 public:
  engine::AudioClipRef laughSound;
  engine::Handle<engine::Image> image;
  std::vector<engine::SpriteRef> catStages;  // 0 calm, 1 giggling, 2 laughing
  engine::Handle<ButtonExtended> button;     // the area to hold
  float mousePosThreshold = 3;  // pixels a frame that count as rubbing
  float timerMax = 2;           // seconds of rubbing that win

  void Start() override;
  void Update() override;

 private:
  void ShowStage(int stage);
  void Rubbing(bool on);

  bool buttonPressing = false;
  int buttonStage = 0;
  float buttonTimer = 0;
  engine::Vec2 lastMousePos{};
  bool over = false;
};

// Registers Tom1 and the fields a scene fills.
void register_tom1(engine::TypeRegistry& r);
