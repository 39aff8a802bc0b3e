#pragma once

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/camera.h"

// Drags an ordinary scene object with a 2D collider in world space, through
// the pointer callbacks on colliders. No axis lock, clamp or reset;
// switched off it hears no pointer.
class DraggableTrigger : public engine::Component {
 public:
  engine::Event<> DragStartedEvent;
  engine::Event<> DragEndedEvent;
  engine::Handle<engine::Camera> cam;
  engine::Vec3 offset{};

  void Start() override;
  // DragStartedEvent comes before the grab offset is taken, so a listener
  // that moves the object shifts the grab point.
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  bool mouseWorld(engine::Vec3& out);
};
