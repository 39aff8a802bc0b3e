#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// A button to be pressed 100 times under the number 100, whose zeros can be
// dragged away: once they are, one press is left. Nothing shows the count.
class Level88 : public engine::Component {
 public:
  engine::Handle<engine::Button> btn;
  engine::Handle<DraggableItem> zero;
  int clicksLeft = 100;

  void Start() override;

 private:
  void CutPresses();
  void Press();
};

// Registers Level88 and the fields a scene fills.
void register_level88(engine::TypeRegistry& r);
