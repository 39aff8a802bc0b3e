#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class Camera;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A tile showing 9 turns in quarter turns the way the finger drags from
// where it pressed; dragged to the left it stands upside down and reads 6,
// which wins.
class Level70_9 : public engine::Component {
 public:
  static constexpr float kWinDelay = 1;

  engine::Handle<engine::GameObject> canvas;  // the correct effect shows inside it
  engine::Handle<ButtonExtended> btn;         // its own, taken when the scene starts
  engine::Vec2 dragStartPos{};                // screen pixels
  bool dragging = false;
  engine::Handle<engine::Camera> cam;
  bool over = false;

  // The quarter turn (0, 90, 180 or 270 degrees) for a drag pointing theta
  // degrees from the +x axis, counter-clockwise, in -180..180.
  static float SnappedRotation(double theta);

  void Start() override;
  void Update() override;
};

// Registers Level70_9 and the fields a scene fills.
void register_level70_9(engine::TypeRegistry& r);
