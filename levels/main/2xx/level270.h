#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;
class DraggableItem;

namespace engine {
struct PointerEventData;
class Transform;
class TypeRegistry;
}  // namespace engine

// A button that only counts once it has been pulled up to maxY: pressed
// lower, it drags the thing it sits on instead.
class Level270 : public engine::Component {
 public:
  float maxY = 500;
  engine::Handle<DraggableItem> di;
  engine::Handle<ButtonExtended> btn;
  bool canClick = false;
  engine::Transform* diRT = nullptr;

  void Start() override;
  void Update() override;

 private:
  void Pressed(ButtonExtended& button, const engine::PointerEventData& data);
};

// Registers Level270 and the fields a scene fills.
void register_level270(engine::TypeRegistry& r);
