/*
 * Turns each frame's touches into pointer events. For every touch, beginFrame updates that
 * finger's record, raycasts at its position and hands over to press, release, or hover and drag.
 * The record is created at the press and erased after the release; it carries the pressed, dragged
 * and hovered objects from one frame to the next. Those are held as handles and read again after
 * handlers have run, since a handler may destroy objects. Raycasting gathers graphics in drawing
 * order and searches them from the top down.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_utility.h"

namespace engine {

namespace {

struct Drawn {
  Graphic* graphic;
  Canvas* canvas;
  int canvasSeq;
};

// Depth first in sibling order, so that later entries are drawn on top.
void collect(GameObject& g, Canvas* root, int& seq, std::vector<Drawn>& out) {
  if (!g.activeInHierarchy() || g.destroyPending()) return;
  // The outermost enabled canvas becomes root for the whole subtree; canvases nested below it do
  // not replace it, so their own sorting order has no effect here. Graphics under no enabled
  // canvas are not collected.
  if (!root) {
    if (Canvas* c = g.getComponent<Canvas>(); c && c->isActiveAndEnabled()) {
      root = c;
      ++seq;
    }
  }
  if (root)
    for (auto& c : g.components())
      if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && !gr->destroyPending() && gr->raycastTarget() && gr->enabled())
        out.push_back({gr, root, seq});
  for (auto& ch : g.children()) collect(*ch, root, seq, out);
}

// Sort rank: overlay canvases come after camera and world canvases, whatever their sorting order.
int layer(const Canvas* c) { return c->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0; }

}  // namespace

EventSystem& EventSystem::of(Context& ctx) {
  if (EventSystem* es = ctx.system<EventSystem>()) return *es;
  Input& in = Input::of(ctx);
  return ctx.addSystem<EventSystem>(ctx, in);
}

EventSystem& EventSystem::get() { return of(Context::current()); }

EventSystem::EventSystem(Context& ctx, Input& input) : ctx_(&ctx), input_(&input) {}

// A null object, or one without a scene, is simply not deliverable, so callers may pass the result
// of an empty raycast.
bool EventSystem::deliverable(const GameObject* g) {
  if (!g || !g->alive() || g->destroyPending() || !g->activeInHierarchy()) return false;
  Scene* s = g->scene();
  return s && !s->isUnloading() && enabledIn(*s);
}

std::vector<UiRaycastHit> EventSystem::raycastAll(Vec2 screen) const { return raycastImpl(screen, true); }

UiRaycastHit EventSystem::raycast(Vec2 screen) const {
  auto hits = raycastImpl(screen, false);
  return hits.empty() ? UiRaycastHit{} : hits.front();
}

std::vector<UiRaycastHit> EventSystem::raycastImpl(Vec2 screen, bool all) const {
  std::vector<Drawn> drawn;
  int seq = 0;
  for (auto& s : ctx_->scenes()) {
    if (s->isUnloading() || !enabledIn(*s)) continue;
    for (auto& r : s->roots()) collect(*r, nullptr, seq, drawn);
  }
  // The sort must be stable: graphics that tie on layer and order keep their depth-first order, so
  // later siblings stay on top. An overlay canvas of order 0 still ends up behind a camera canvas
  // of order 5 in this list, and is therefore tested first by the reverse walk.
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
    if (layer(a.canvas) != layer(b.canvas)) return layer(a.canvas) < layer(b.canvas);
    return a.canvas->sortingOrder() < b.canvas->sortingOrder();
  });
  std::vector<UiRaycastHit> hits;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Camera* cam = it->canvas->eventCamera();
    if (!rect_utility::rectangleContainsScreenPoint(it->graphic->transform(), screen, cam)) continue;
    hits.push_back({it->graphic, cam});
    if (!all) break;
  }
  return hits;
}

// The pointer is good only while the finger is down, as the record is erased on release.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  const PointerEventData* pd = pointer(pointerId);
  return pd && pd->pointerCurrentRaycast.get();
}

void EventSystem::beginFrame() {
  const auto& touches = input_->touches();
  // A pointer whose touch vanished without ending is let go over nothing.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
    if (present) {
      ++it;
      continue;
    }
    PointerEventData& pd = *it->second;
    // With no current hit, release() finds neither click nor drop target, but the pressed object
    // still gets its up event and a running drag its end.
    pd.pointerCurrentRaycast.reset();
    release(pd);
    it = pointers_.erase(it);
  }

  for (const Touch& t : touches) {
    if (t.fingerId < 0) continue;
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    auto it = pointers_.find(t.fingerId);
    if (it != pointers_.end() && pressed) {
      // A new press on a finger that never ended: let the old one go first.
      it->second->pointerCurrentRaycast.reset();
      release(*it->second);
      pointers_.erase(it);
      it = pointers_.end();
    }
    if (it == pointers_.end()) {
      // A finger first seen mid-gesture counts as pressed now.
      if (released) continue;
      it = pointers_.emplace(t.fingerId, std::make_unique<PointerEventData>()).first;
      it->second->pointerId = t.fingerId;
      pressed = true;
    }
    PointerEventData& pd = *it->second;
    // A new record has no earlier position, so its first delta is zero instead of a jump from the
    // origin.
    pd.delta = pressed ? Vec2{} : t.position - pd.position;
    pd.position = t.position;
    UiRaycastHit hit = raycast(t.position);
    pd.pointerCurrentRaycast = hit.graphic ? &hit.graphic->gameObject() : nullptr;
    pd.enterEventCamera = hit.eventCamera;
    processTouch(pd, pressed, released);
    // Last step for this finger: pd refers into the erased record and must not be used afterwards.
    if (released) pointers_.erase(t.fingerId);
  }
}

void EventSystem::processTouch(PointerEventData& pd, bool pressed, bool released) {
  if (pressed) press(pd);
  if (released) {
    // Hover is not moved to the final position first; release() exits everything the finger was
    // over.
    release(pd);
    return;
  }
  exitAndEnter(pd, pd.pointerCurrentRaycast.get());
  drag(pd);
}

void EventSystem::press(PointerEventData& pd) {
  GameObject* hit = pd.pointerCurrentRaycast.get();
  pd.eligibleForClick = true;
  pd.delta = {};
  pd.dragging = false;
  pd.pressPosition = pd.position;
  pd.pointerPressRaycast = hit;
  // Enter is sent before down, so handlers see the pointer arrive before it presses.
  if (pd.pointerEnter.get() != hit) exitAndEnter(pd, hit);

  GameObject* pressed = executeHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(&pd); });
  // An object that handles only clicks is still recorded as pressed; without this, release() could
  // not match it and no click would follow.
  if (!pressed) pressed = getEventHandler<IPointerClickHandler>(hit);

  // A finger's data lives from its press to its release, so every press
  // is a first click.
  pd.clickCount = 1;
  pd.clickTime = ctx_->time().unscaledTime;

  pd.pointerPress = pressed;
  pd.rawPointerPress = hit;
  pd.pressEventCamera = pd.enterEventCamera;
  // Chosen by IDragHandler alone. Begin and end events go to this same object, so one that handles
  // only those two is not picked.
  pd.pointerDrag = getEventHandler<IDragHandler>(hit);
}

// Sends up first, then a click or a drop but not both, then end drag, and finally the exits. A hit
// of null is allowed.
void EventSystem::release(PointerEventData& pd) {
  GameObject* hit = pd.pointerCurrentRaycast.get();
  GameObject* pressed = pd.pointerPress.get();
  if (pressed) execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(&pd); });

  GameObject* clickHandler = getEventHandler<IPointerClickHandler>(hit);
  GameObject* dragged = pd.pointerDrag.get();
  // The object that took the press must also be the nearest click handler under the finger. An
  // object that was both pressed and dragged keeps its click, so letting go over it clicks and
  // sends no drop.
  if (pressed && pressed == clickHandler && pd.eligibleForClick)
    execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(&pd); });
  else if (dragged && pd.dragging)
    executeHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(&pd); });

  pd.eligibleForClick = false;
  pd.pointerPress.reset();
  pd.rawPointerPress.reset();
  // Read again because the handlers above may have destroyed the dragged object.
  dragged = pd.pointerDrag.get();
  if (dragged && pd.dragging) execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(&pd); });
  pd.dragging = false;
  pd.pointerDrag.reset();
  exitAndEnter(pd, nullptr);
}

void EventSystem::drag(PointerEventData& pd) {
  GameObject* dragged = pd.pointerDrag.get();
  // A finger that rests sends no drag events, even in the middle of a drag.
  if (!dragged || pd.delta.sqrLength() == 0) return;
  // Compares squares to avoid a root. With the default threshold of 10, a move of (6, 8) gives 36
  // + 64 = 100 and starts the drag. The distance is from the press, so slow movement adds up over
  // frames.
  if (!pd.dragging && (pd.position - pd.pressPosition).sqrLength() >= dragThreshold_ * dragThreshold_) {
    execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(&pd); });
    pd.dragging = true;
  }
  if (!pd.dragging) return;
  GameObject* pressed = pd.pointerPress.get();
  dragged = pd.pointerDrag.get();
  if (pressed && pressed != dragged) {
    // The drag takes the pointer over: the press ends here, without a click.
    execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(&pd); });
    pd.eligibleForClick = false;
    pd.pointerPress.reset();
    pd.rawPointerPress.reset();
  }
  if (dragged) execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(&pd); });
}

void EventSystem::exitAndEnter(PointerEventData& pd, GameObject* newEnter) {
  // Reads as null when the hovered object has since been destroyed; its surviving ancestors in
  // hovered then get their exits before the new chain is entered.
  GameObject* old = pd.pointerEnter.get();
  if (!newEnter || !old) {
    // Leave everything hovered, innermost first.
    auto hovered = pd.hovered;
    // Emptied before the exits are sent; the loop runs over the copy.
    pd.hovered.clear();
    for (auto& h : hovered)
      if (GameObject* g = h.get()) execute<IPointerExitHandler>(g, [&](IPointerExitHandler& e) { e.OnPointerExit(&pd); });
    pd.pointerEnter.reset();
    if (!newEnter) return;
    old = nullptr;
  }
  if (old == newEnter) return;

  // Objects above both old and new are still hovered and get no events. Sliding from C in A/B/C to
  // D in A/D finds A: C and B exit, D enters, and hovered becomes D, A. With no shared ancestor,
  // both chains are walked to their roots.
  GameObject* common = nullptr;
  if (old)
    for (GameObject* a = old; a && !common; a = a->parent())
      for (GameObject* b = newEnter; b; b = b->parent())
        if (a == b) {
          common = a;
          break;
        }

  for (GameObject* t = old; t && t != common; t = t->parent()) {
    execute<IPointerExitHandler>(t, [&](IPointerExitHandler& e) { e.OnPointerExit(&pd); });
    std::erase_if(pd.hovered, [&](const Handle<GameObject>& h) { return h.get() == t || !h.get(); });
  }
  pd.pointerEnter = newEnter;
  std::vector<Handle<GameObject>> entered;
  for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
    execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& e) { e.OnPointerEnter(&pd); });
    // Recorded even without an enter handler, so that an exit handler on the object is still
    // reached later.
    entered.emplace_back(t);
  }
  // Keep innermost first: the new chain sits in front of the shared ancestors.
  pd.hovered.insert(pd.hovered.begin(), entered.begin(), entered.end());
}

}  // namespace engine
