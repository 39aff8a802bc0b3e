/*
 * A press stores the vector from the mouse's world point to the object, and each drag callback
 * adds it to the new mouse point, so the object doesn't jump to the pointer.
 */
#include "core/components/draggable_trigger.h"

#include "engine/context/context.h"
#include "engine/input/input.h"

void DraggableTrigger::Start() { cam = engine::Camera::main(); }

bool DraggableTrigger::mouseWorld(engine::Vec3& out) {
  // Looking again here lets a camera that appears after Start be used.
  if (!cam) cam = engine::Camera::main();
  engine::Camera* c = cam.get();
  if (!c) return false;
  engine::Vec2 m = engine::Input::of(context()).mousePosition();
  out = c->screenToWorldPoint({m.x, m.y, 0});
  return true;
}

void DraggableTrigger::OnMouseDown() {
  DragStartedEvent.invoke();
  engine::Vec3 w;
  if (mouseWorld(w)) offset = transform().position() - w;
}

void DraggableTrigger::OnMouseDrag() {
  engine::Vec3 w;
  if (mouseWorld(w)) transform().setPosition(offset + w);
}

void DraggableTrigger::OnMouseUp() { DragEndedEvent.invoke(); }
