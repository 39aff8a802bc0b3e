/*
 * Makes an item follow a finger. A press stores the offset between the two; while dragging is set,
 * Update moves the transform, or FixedUpdate the rigid body when useRb2d is on, to the point
 * dragTarget works out from that offset. Start looks up the canvas, the body, the play area and
 * the home position that the later steps rely on. Release clears dragging and may start the tween
 * home, which the next press stops.
 */
#include "core/components/draggable_item.h"

#include <algorithm>

#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/tween/shortcuts.h"

using engine::Vec2;
using engine::Vec3;

engine::Transform& DraggableItem::movedTransform() const {
  if (engine::GameObject* g = customTarget.get()) return g->transform();
  return transform();
}

engine::Camera* DraggableItem::mainCam() {
  // Looked up again whenever the cached handle is empty, so a camera that has gone is replaced.
  if (!_mainCam) _mainCam = engine::Camera::main();
  return _mainCam.get();
}

// Gives the position in the same units as fingerPos, so the two can be subtracted; without a main
// camera the world position is used as it is.
Vec2 DraggableItem::pos() {
  Vec3 p = movedTransform().position();
  if (canvasScreenSpace)
    if (engine::Camera* cam = mainCam()) return cam->worldToScreenPoint(p).xy();
  return p.xy();
}

void DraggableItem::setPos(Vec2 p) {
  Vec3 w{p.x, p.y, 0};
  if (canvasScreenSpace)
    if (engine::Camera* cam = mainCam()) {
      w = cam->screenToWorldPoint({p.x, p.y, 0});
      w.z = 0;
    }
  movedTransform().setPosition(w);
}

Vec2 DraggableItem::fingerPos() const {
  engine::Input& in = engine::Input::of(context());
  if (supportMultiTouch && pointerId >= 0)
    for (const engine::Touch& touch : in.touches())
      if (touch.fingerId == pointerId) return touch.position;
  return in.mousePosition();
}

// Unlike fingerPos, this looks a non-negative id up among the touches even with supportMultiTouch
// off, and does not fall back to the mouse when the touch is missing.
bool DraggableItem::pressingFingerDown() const {
  engine::Input& in = engine::Input::of(context());
  if (pointerId < 0) return in.getMouseButton(0);
  for (const engine::Touch& touch : in.touches())
    if (touch.fingerId == pointerId) return touch.down();
  return false;
}

void DraggableItem::Start() {
  if (useRb2d) rb = getComponent<engine::Rigidbody2D>();
  if (constrainPosition) {
    engine::GameObject* cv = context().find("Canvas");
    canvas = cv;
    engine::GameObject* area = constaintsRect.get();
    if (!cv || !area) {
      engine::logWarning("draggable '{}' is constrained but {} is missing", name(),
                         cv ? "its constraint rectangle" : "the \"Canvas\" object");
    } else {
      Vec2 size = area->transform().sizeDelta();
      if (!canvasScreenSpace) {
        Vec3 s = cv->transform().localScale();
        // Brings the size to world units, which the target uses in this mode: a width of 400 under
        // a canvas scale of 0.5 becomes 200.
        size = {size.x * s.x, size.y * s.y};
      }
      constrantsRect2.width = size.x;
      constrantsRect2.height = size.y;
    }
  }
  // Tests the handles as well as the setting, so an item whose rectangle or canvas is missing
  // falls back to the play area.
  bool ownRect = constrainPosition && constaintsRect && canvas;
  if (!ownRect) {
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    playArea_ = root->find("PlayArea");
  }
  // Taken from the item's own transform, not customTarget, because that is the one ResetPosition
  // moves.
  Vec3 own = autoResetSpace == Space::Local ? transform().localPosition() : transform().position();
  startPos = own.xy();
}

void DraggableItem::HandlePointerDown(engine::PointerEventData* eventData) {
  if (eventData) pointerId = eventData->pointerId;
  // Needs pointerId set first, since fingerPos may read it. An item at x 100 pressed at 130 gets
  // offset -30, so a finger at 150 puts it at 120.
  offset = pos() - fingerPos();
  dragging = true;
  DragStartedEvent.invoke();
  // Coming after the event, this also stops a reset that a listener has just started.
  t.kill();
  if (useRb2d)
    if (engine::Rigidbody2D* body = rb.get()) {
      body->setVelocity({0, 0});
      body->setAngularVelocity(0);
    }
  if (moveFrontOnDrag) transform().setAsLastSibling();
}

void DraggableItem::HandlePointerUp(engine::PointerEventData* /*eventData*/) {
  dragging = false;
  DragEndedEvent.invoke();
  // Tested after the event, so a listener can still turn the reset on or off for this release.
  if (enabled() && autoResetPosOnRelease) ResetPosition();
}

void DraggableItem::Enable() { setEnabled(true); }

void DraggableItem::Disable() {
  setEnabled(false);
  HandlePointerUp(nullptr);
}

void DraggableItem::ResetPosition() {
  // Not stopped at the next scene change.
  if (autoResetSound) ExtensionMethods::Play(autoResetSound, false);
  // Drops a reset still running, so that two tweens do not move the item at once.
  t.kill();
  Vec3 end{startPos.x, startPos.y, 0};
  if (autoResetSpace == Space::Local)
    t = engine::tween::localMove(transform(), end, autoResetDur);
  else
    t = engine::tween::move(transform(), end, autoResetDur);
}

// The locked axis is read afresh from the current position, so a drag along one axis leaves
// changes made to the other by other code in place.
Vec2 DraggableItem::dragTarget() {
  Vec2 finger = fingerPos();
  switch (dragType) {
    case DragType::Horizontal: return {offset.x + finger.x, pos().y};
    case DragType::Vertical: return {pos().x, offset.y + finger.y};
    case DragType::Both: break;
  }
  return offset + finger;
}

namespace {

struct Bounds {
  float x0, y0, x1, y1;
};

Bounds worldBounds(const engine::Transform& t) {
  Vec3 c[4];
  t.worldCorners(c);
  Bounds b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vec3& p : c) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  return b;
}

// v into the span between lo and hi, either way round: a piece larger than
// the room (lo > hi) keeps covering it instead of jumping to one side.
float hold(float v, float lo, float hi) { return std::clamp(v, std::min(lo, hi), std::max(lo, hi)); }

}  // namespace

Vec2 DraggableItem::keptInPlayArea(Vec2 target) {
  engine::GameObject* area = playArea_.get();
  if (!area || canvasScreenSpace) return target;
  Bounds room = worldBounds(area->transform());
  Bounds piece = worldBounds(movedTransform());
  // Only up and down, where the bars are: levels throw pieces off the sides.
  float y = movedTransform().position().y;
  // The limits allow for how far the piece reaches below and above its position. In a room from
  // 100 to 900, a piece at y 300 spanning 250 to 350 may go from 150 to 850.
  if (dragType != DragType::Horizontal) target.y = hold(target.y, room.y0 + y - piece.y0, room.y1 - (piece.y1 - y));
  return target;
}

void DraggableItem::Update() {
  if (useRb2d || !dragging) return;
  Vec2 target = dragTarget();
  engine::GameObject* area = constaintsRect.get();
  engine::GameObject* cv = canvas.get();
  if (constrainPosition && area && cv) {
    Vec3 c = area->transform().position();
    Vec2 centre = c.xy();
    if (canvasScreenSpace) {
      float sx = cv->transform().localScale().x;
      if (sx != 0) centre = {c.x / sx, c.y / sx};
    }
    // The clamp bounds the item's position, not its edges: a centre of 500 and a width of 400
    // allow x from 300 to 700.
    float hw = constrantsRect2.width / 2, hh = constrantsRect2.height / 2;
    // max of min: a negative size pins the item to the centre instead of failing.
    target.x = std::max(centre.x - hw, std::min(target.x, centre.x + hw));
    target.y = std::max(centre.y - hh, std::min(target.y, centre.y + hh));
  } else {
    target = keptInPlayArea(target);
  }
  setPos(target);
}

void DraggableItem::FixedUpdate() {
  if (!useRb2d || !dragging) return;
  engine::Rigidbody2D* body = rb.get();
  if (!body) return;
  // Still in the finger's units here; with canvasScreenSpace the play area leaves it unchanged,
  // and it is turned into world units just before the body is moved.
  Vec2 target = keptInPlayArea(dragTarget());
  if (canvasScreenSpace)
    if (engine::Camera* cam = mainCam()) target = cam->screenToWorldPoint({target.x, target.y, 0}).xy();
  body->movePosition(target);
}

// A drag that a script began with no finger down records false, so OnEnable does not mistake it
// for one whose finger was lifted.
void DraggableItem::OnDisable() { fingerDownWhenSwitchedOff_ = dragging && pressingFingerDown(); }

void DraggableItem::OnEnable() {
  // A finger lifted while the item was off never reached it: the drag is
  // over, without an event.
  if (dragging && fingerDownWhenSwitchedOff_ && !pressingFingerDown()) dragging = false;
  fingerDownWhenSwitchedOff_ = false;
}
