#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/context/system.h"
#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Context;
class Input;
class Graphic;
class Camera;

// The per-scene switch of the pointer event system. A scene whose switch is
// off neither catches nor blocks pointers, and its objects receive no
// pointer events; other scenes go on as before.
struct EventSystemSwitch : Scene::Data {
  bool enabled = true;
};

// One hit of a raycast: the graphic and the camera of its canvas (none for
// an overlay canvas).
struct UiRaycastHit {
  Graphic* graphic = nullptr;
  Camera* eventCamera = nullptr;
};

// Routes touches to UI handlers, per pointer, at the start of every frame.
// Each pointer hits the topmost raycast-target graphic under it (later
// siblings, depth first, are on top; overlay canvases over camera ones;
// higher sorting orders over lower), and each event goes from that graphic
// up through its ancestors to the nearest object with a switched-on handler
// of the kind. A hit graphic with no handler still blocks what lies below.
// A release goes to the object that received the press; a click follows
// when the release lands on the same click handler. Enter and exit follow
// the held finger as it slides over objects. Drags begin once the finger
// has moved pixelDragThreshold pixels from the press.
class EventSystem : public System {
 public:
  // The context's event system, added (after the input state) on first use.
  static EventSystem& of(Context& ctx);
  static EventSystem& get();

  EventSystem(Context& ctx, Input& input);

  static bool enabledIn(Scene& s) { return s.data<EventSystemSwitch>().enabled; }
  static void setEnabledIn(Scene& s, bool on) { s.data<EventSystemSwitch>().enabled = on; }

  float pixelDragThreshold() const { return dragThreshold_; }
  void setPixelDragThreshold(float px) { dragThreshold_ = px < 0 ? 0 : px; }

  void beginFrame() override;

  // Raycast-target graphics under a screen point, topmost first.
  std::vector<UiRaycastHit> raycastAll(Vec2 screen) const;
  UiRaycastHit raycast(Vec2 screen) const;

  // The state of a pointer that is down, or nullptr.
  const PointerEventData* pointer(int pointerId) const;
  // Whether a pointer that is down is over a raycast-target graphic.
  bool isPointerOverGameObject(int pointerId) const;

  // Whether g may receive pointer events now: alive, active, and its scene's
  // event system switched on.
  static bool deliverable(const GameObject* g);
  // The nearest object from start upwards with a switched-on H handler.
  template <class H>
  static GameObject* getEventHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->parent())
      if (canHandle<H>(g)) return g;
    return nullptr;
  }
  template <class H>
  static bool canHandle(const GameObject* g) {
    if (!deliverable(g)) return false;
    for (auto& c : g->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->destroyPending()) return true;
    return false;
  }
  // Calls fn on every switched-on H handler of target; false when none.
  template <class H, class F>
  static bool execute(GameObject* target, F&& fn) {
    if (!canHandle<H>(target)) return false;
    std::vector<Handle<Component>> list;
    for (auto& c : target->components())
      if (dynamic_cast<H*>(c.get())) list.emplace_back(c.get());
    for (auto& h : list) {
      Component* c = h.get();
      if (!c || !c->isActiveAndEnabled() || c->destroyPending() || !deliverable(&c->gameObject())) continue;
      try {
        fn(*dynamic_cast<H*>(c));
      } catch (const std::exception& ex) {
        logError("a pointer handler on '{}' failed: {}", c->name(), ex.what());
      }
    }
    return true;
  }
  // execute on the nearest object with an H handler; returns that object.
  template <class H, class F>
  static GameObject* executeHierarchy(GameObject* start, F&& fn) {
    GameObject* g = getEventHandler<H>(start);
    if (g) execute<H>(g, fn);
    return g;
  }

 private:
  std::vector<UiRaycastHit> raycastImpl(Vec2 screen, bool all) const;
  void processTouch(PointerEventData& pd, bool pressed, bool released);
  void press(PointerEventData& pd);
  void release(PointerEventData& pd);
  void drag(PointerEventData& pd);
  void exitAndEnter(PointerEventData& pd, GameObject* newEnter);

  Context* ctx_;
  Input* input_;
  float dragThreshold_ = 10;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};

}  // namespace engine
