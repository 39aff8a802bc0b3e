#pragma once

#include <cstddef>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class Line;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Dots joined with drawn lines: a line starts at a pressed dot and ends on
// the other dot the finger is over when it lifts. Once every dot has
// exactly two lines and the middle dot has been dragged far enough up or
// down out of the shape, the level wins.
class Level265_2 : public engine::Component {
 public:
  static constexpr int kLinesPerDot = 2;
  static constexpr float kWinDelay = 1;

  engine::Handle<engine::GameObject> canvas;  // handed to each new line
  float midDotMinY = 100;  // anchored units up or down
  engine::Handle<engine::GameObject> midDot;  // with a DraggableItem; one of dots
  std::vector<engine::Handle<ButtonExtended>> dots;
  std::vector<int> dotConnections;  // per dot, lines at it
  std::vector<bool> isHovering;     // per dot, the pointer is over it
  engine::TemplateRef linePrefab;   // a Line
  engine::Handle<Line> curLine;     // being drawn
  bool over = false;

  void Start() override;
  void Update() override;

 private:
  void Pressed(std::size_t i);
  void Released(std::size_t i);
  bool Done() const;

  std::size_t lineStart_ = 0;  // the dot curLine starts at
};

// Registers Level265_2 and the fields a scene fills.
void register_level265_2(engine::TypeRegistry& r);
