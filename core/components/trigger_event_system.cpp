/*
 * Polls the mouse button and turns a press and its release into direct calls on one draggable
 * item. The physics query picks the item on the press, and lastItem keeps it until the release.
 */
#include "core/components/trigger_event_system.h"

#include <vector>

#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/image.h"

DraggableItem* TriggerEventSystem::RaycastWithTransparency() {
  // Looked up on each query, so a change of main camera after Start is followed.
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  engine::Context& ctx = engine::Context::current();
  engine::Vec2 mouse = engine::Input::of(ctx).mousePosition();
  engine::Vec3 w = cam->screenToWorldPoint({mouse.x, mouse.y, 0});
  // Every collider under the point, in the physics query's order.
  std::vector<engine::Collider2D*> hits;
  engine::PhysicsSystem::of(ctx).collidersAtPoint(w.xy(), hits);
  for (engine::Collider2D* c : hits) {
    engine::GameObject& g = c->gameObject();
    auto* item = g.getComponent<DraggableItem>();
    auto* image = g.getComponent<engine::Image>();
    // An unsuitable collider is passed over and does not block the ones after it.
    if (!item || !image || image->raycastTarget()) continue;
    // A switched-off item is frozen: it takes no presses.
    if (!item->isActiveAndEnabled()) continue;
    return item;
  }
  return nullptr;
}

void TriggerEventSystem::Start() { mainCam = engine::Camera::main(); }

void TriggerEventSystem::Update() {
  engine::Input& in = engine::Input::of(context());
  if (in.getMouseButtonDown(0) && !lastItem) {
    DraggableItem* item = RaycastWithTransparency();
    lastItem = item;
    if (item) item->HandlePointerDown(nullptr);
  }
  // Tested after the press, so a press and release within one frame still reach the item in order.
  if (in.getMouseButtonUp(0)) {
    engine::Handle<DraggableItem> held = lastItem;
    // Emptied before the call, so code run by HandlePointerUp already finds nothing held.
    lastItem.reset();
    if (DraggableItem* item = held.get()) item->HandlePointerUp(nullptr);
  }
}
