#pragma once

#include "engine/object/component.h"

// Depth by height for objects seen from above at an angle: world z follows
// world y, so lower objects are nearer the camera.
class Depth : public engine::Component {
 public:
  float offset = 0;

  // A static object is placed once and the component switches itself off.
  void Awake() override;
  void LateUpdate() override { apply(); }

 private:
  void apply();
};
