#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A shape and a cutting line: the shape dropped across the line splits
// there into two halves that slide apart, and the level wins 1.5 s later.
// The shape's pivot lies on its left edge, and it shares the line's parent.
class Level121 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> canvas;     // not read
  engine::Handle<engine::GameObject> kesgiColl;  // the cutting line
  engine::Handle<TriggerEmitter> shape;          // with a DraggableItem and an Image
  engine::Handle<engine::GameObject> shapeLeft, shapeRight;  // the halves, children of the shape, hidden
  bool isTouching = false;

  static constexpr float kSlide = 50, kSlideSeconds = 1, kWinDelay = 1.5f;

  void Start() override;
  void Cut();
};

// Registers Level121 and the fields a scene fills.
void register_level121(engine::TypeRegistry& r);
