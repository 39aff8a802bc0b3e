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

// Tickling a child: rubbing it, the finger held down and moving, for 1 s
// makes it smile, for 2 s laugh, and the level is won. Lifting the finger
// before starts again from the calm face.
class Level181 : public engine::Component {
 public:
  engine::AudioClipRef laughSound;
  engine::Handle<engine::Image> kid;
  std::vector<engine::SpriteRef> kidStages;  // calm, smiling, laughing
  engine::Handle<ButtonExtended> glass1Btn;    // the area to rub
  bool glass1Pressing = false;
  int glass1Stage = 0;
  float glass1Timer = 0;
  float mousePosThreshold = 3;  // pixels a frame
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  bool over = false;

  void Start() override;
  void Update() override;

 private:
  void ShowStage(int stage);
};

// Registers Level181 and the fields a scene fills.
void register_level181(engine::TypeRegistry& r);
