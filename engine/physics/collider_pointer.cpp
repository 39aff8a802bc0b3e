/*
 * Turns the state of mouse button 0 into enter, exit, down, drag and up calls on objects with 2D
 * colliders. beginFrame compares the button and the picked object with the handles kept from the
 * last frame, and send delivers each resulting call. A handle is updated before the calls about it
 * go out, so a handler reads the new state.
 */
#include "engine/physics/collider_pointer.h"

#include <exception>
#include <vector>

#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/camera.h"

namespace engine {

ColliderPointer& ColliderPointer::of(Context& ctx) {
  if (auto* s = ctx.system<ColliderPointer>()) return *s;
  Input& in = Input::of(ctx);
  return ctx.addSystem<ColliderPointer>(ctx, in);
}

ColliderPointer::ColliderPointer(Context& ctx, Input& input) : ctx_(&ctx), input_(&input) {}

// A topmost object that is being destroyed or whose scene is unloading gives nullptr; the collider
// beneath it is not tried.
GameObject* ColliderPointer::pick(Vec2 screen) const {
  Camera* cam = Camera::main();
  PhysicsSystem* physics = ctx_->system<PhysicsSystem>();
  if (!cam || !physics) return nullptr;
  Vec3 w = cam->screenToWorldPoint({screen.x, screen.y, 0});
  Collider2D* c = physics->topmostColliderAt({w.x, w.y});
  if (!c) return nullptr;
  GameObject& g = c->gameObject();
  if (g.destroyPending() || (g.scene() && g.scene()->isUnloading())) return nullptr;
  return &g;
}

void ColliderPointer::send(const Handle<GameObject>& h, Call call) {
  GameObject* g = h.get();
  if (!g || !g->alive() || g->destroyPending() || !g->activeInHierarchy()) return;
  // A callback may add, remove or destroy components.
  std::vector<Handle<Component>> list;
  for (auto& c : g->components()) list.emplace_back(c.get());
  // Each handle is resolved just before its call, so a component switched off by an earlier
  // callback is skipped.
  for (auto& ch : list) {
    Component* c = ch.get();
    if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    try {
      switch (call) {
        case Call::Down: c->OnMouseDown(); break;
        case Call::Drag: c->OnMouseDrag(); break;
        case Call::Up: c->OnMouseUp(); break;
        case Call::Enter: c->OnMouseEnter(); break;
        case Call::Exit: c->OnMouseExit(); break;
      }
    } catch (const std::exception& ex) {
      logError("a mouse callback on '{}' failed: {}", c->name(), ex.what());
    }
  }
}

void ColliderPointer::beginFrame() {
  const bool held = input_->getMouseButton(0);
  const bool down = input_->getMouseButtonDown(0);
  const bool up = input_->getMouseButtonUp(0);

  // The second test ends a press when the button is no longer held but no release was reported.
  if (up || (!held && pressed_.get())) {
    Handle<GameObject> g = pressed_;
    pressed_.reset();
    send(g, Call::Up);
  }

  Handle<GameObject> over(held ? pick(input_->mousePosition()) : nullptr);
  if (!(over == hovered_)) {
    Handle<GameObject> old = hovered_;
    hovered_ = over;
    send(old, Call::Exit);
    send(over, Call::Enter);
  }

  if (down) {
    // A press on empty space stores an empty handle, so its later drags reach nobody.
    pressed_ = over;
    send(over, Call::Down);
  } else if (held) {
    send(pressed_, Call::Drag);
  }
}

}  // namespace engine
