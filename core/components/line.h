#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

// A UI picture stretched between two world points: its pivot sits on the
// start, its width is the distance to the end in canvas units and its x
// axis points at the end. Its height is left alone.
class Line : public engine::Component {
 public:
  engine::Handle<engine::GameObject> startTarget;  // optional: startPos follows it
  engine::Handle<engine::GameObject> endTarget;    // optional: endPos follows it
  engine::Vec2 startPos{};  // world x, y
  engine::Vec2 endPos{};
  engine::Handle<engine::GameObject> canvas;  // converts world distances to canvas units
  engine::Handle<engine::GameObject> rt;      // the line's own rectangle

  // Binds the line to its canvas; call it before the line's first frame.
  Line& Init(engine::GameObject& canvasRect);
  // endPos = the main camera's world point under the mouse.
  void SetEndPosToMouse();
  // p divided by the canvas's x scale.
  engine::Vec2 WorldToCanvasPos(engine::Vec2 p) const;

  void LateUpdate() override;

 private:
  bool warned_ = false;
};
