#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"

namespace engine {

// An orthographic camera looking along its local +z axis over the whole
// logical screen. orthographicSize is half the visible height in world
// units; the width follows the screen's aspect.
//
// Screen points are pixels (origin bottom-left), viewport points run 0..1
// across the screen, and the z of a screen or viewport point is the
// distance in front of the camera.
class Camera : public Component {
 public:
  // The first active, enabled camera tagged "MainCamera", or nullptr.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float s);
  float aspect() const;

  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 viewport) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5;
};

}  // namespace engine
