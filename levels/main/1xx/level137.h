#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three cars cross the road again and again; a tapped car only shows the
// wrong effect, which rides along with it (until the win, after which
// nothing fails). The answer is a separate button.
class Level137 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::GameObject> canvas;  // its width is where each drive ends
  engine::Handle<engine::GameObject> canvasUI;  // parent of the correct effect
  engine::Handle<engine::GameObject> car1;  // each carries a ButtonExtended
  engine::Handle<engine::GameObject> car2;
  engine::Handle<engine::GameObject> car3;

  void Start() override;

 private:
  void Drive(engine::GameObject& car, float seconds, float endX);
  void CarPressed(engine::GameObject& car);
  void Answer();

  bool over_ = false;
};

// Registers Level137 and the fields a scene fills.
void register_level137(engine::TypeRegistry& r);
