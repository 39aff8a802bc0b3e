#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"

namespace engine {

class Canvas;

// Base of everything drawn on the canvas (images, raw images, labels): a
// colour and whether it catches pointer hits. Lives on a UI object.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c);
  float alpha() const { return color_.a; }
  void setAlpha(float a);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // The root canvas this graphic is drawn on, or nullptr (then it is not
  // drawn and catches no pointer).
  Canvas* canvas() const;

  void Awake() override;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
