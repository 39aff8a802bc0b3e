#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class IButton;

// Turns a UI item about its centre while its button is held and the finger
// circles it.
class RotateableItem : public engine::Component {
 public:
  bool clampAngle = false;     // keep angle in [angleMin, angleMax]
  bool isScreenSpace = false;  // canvas points measured from the screen centre
  float angleMin = 0;
  float angleMax = 0;
  // Degrees about z as this component tracks them; free turns accumulate
  // (two whole turns read 720).
  float angle = 0;
  // The component implementing IButton; the first one on the object when
  // left empty at start.
  engine::Handle<engine::Component> btn;
  engine::Handle<engine::GameObject> canvas;  // the "Canvas" rectangle, found at start
  engine::Handle<engine::GameObject> rt;      // the item's own rectangle
  engine::Vec2 dragStartVec{};  // finger - centre at the previous step

  // Takes the transform's current rotation about z (0 to 360) as angle.
  void Init();

  IButton* button() const;
  // The item's centre in canvas units: the anchored positions of the item
  // and its ancestors below the canvas, summed.
  engine::Vec2 itemCentre() const;

  void Start() override;
  void Update() override;

 private:
  void onButtonPress();
  engine::Vec2 fingerOnCanvas() const;
};
