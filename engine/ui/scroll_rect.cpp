/*
 * Moves a content rectangle inside a viewport from drags, and lets it glide or spring back between
 * them. A drag records its starting point, and later drag events place the content relative to
 * that start. LateUpdate then either measures the drag's speed or, with no drag, spends that speed
 * on the glide. Both paths refresh the bounds before asking for the offset that would bring the
 * content back over the view.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/context/context.h"
#include "engine/ui/camera.h"
#include "engine/ui/rect_utility.h"

namespace engine {

namespace {
// How far the content goes when pulled `over` past the edge of a view of
// size `view`: less and less the further it is pulled.
float rubberDelta(float over, float view) {
  // A view of no size would divide by zero below.
  if (view == 0) return 0;
  // The result approaches view but does not reach it: pulling 100 past the edge of a 1000 view
  // gives (1 - 1 / 1.055) * 1000, about 52.
  return (1 - 1 / (std::fabs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring toward target (the classic smooth-damp step).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // The step reached or passed the target: stop there with no speed, or the spring would swing
  // past it.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}
}  // namespace

GameObject& ScrollRect::viewRect() const {
  GameObject* v = viewport_.get();
  return v ? *v : gameObject();
}

Vec2 ScrollRect::contentPosition() const {
  GameObject* c = content_.get();
  return c ? c->transform().anchoredPosition() : Vec2{};
}

void ScrollRect::setContentPosition(Vec2 p) {
  GameObject* c = content_.get();
  if (!c) return;
  Vec2 old = c->transform().anchoredPosition();
  c->transform().setAnchoredPosition(p);
  // Compares what the transform now holds, so a write that changes nothing raises no event.
  if (!(old == c->transform().anchoredPosition())) onValueChanged_.invoke(p);
}

void ScrollRect::setPosition(Vec2 p) {
  Vec2 cur = contentPosition();
  if (!horizontal_) p.x = cur.x;
  if (!vertical_) p.y = cur.y;
  if (!(p == cur)) setContentPosition(p);
}

// Measures view and content in the viewport's local space, where calculateOffset compares them. It
// must run again after either has moved.
void ScrollRect::updateBounds() {
  Transform& vt = viewRect().transform();
  Rect vr = vt.rect();
  view_ = {vr.min(), vr.max()};
  GameObject* c = content_.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vec3 corners[4];
  c->transform().worldCorners(corners);
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (auto& w : corners) {
    Vec2 p = vt.inverseTransformPoint(w).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view is treated as view-sized around its
  // pivot, so it rests where its pivot says.
  Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  Vec2 pivot = c->transform().pivot();
  // A 200 tall content in a 500 tall view with pivot y 1 has an excess of 300: its centre drops by
  // 150 and its top edge stays put.
  Vec2 excess = view_.size() - size;
  if (excess.x > 0) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = view_.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = view_.size().y;
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the move that would close a gap between content and view after shifting the content by
// delta. With a view of 0..100 and content at 20..220, the result is -20. Locked axes give 0.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vec2 lo = contentBounds_.min, hi = contentBounds_.max;
  if (horizontal_) {
    lo.x += delta.x;
    hi.x += delta.x;
    float maxOffset = view_.max.x - hi.x, minOffset = view_.min.x - lo.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    lo.y += delta.y;
    hi.y += delta.y;
    float maxOffset = view_.max.y - hi.y, minOffset = view_.min.y - lo.y;
    if (minOffset < -0.001f)
      offset.y = minOffset;
    else if (maxOffset > 0.001f)
      offset.y = maxOffset;
  }
  return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData* d) {
  if (!d || !isActiveAndEnabled() || !content_.get()) return;
  updateBounds();
  Vec2 local;
  // With no point on the viewport's plane the drag does not start, and OnDrag ignores the moves
  // that follow.
  if (!rect_utility::screenPointToLocalPointInRectangle(viewRect().transform(), d->position, d->pressEventCamera.get(),
                                                       local))
    return;
  pointerStart_ = local;
  contentStart_ = contentPosition();
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData* d) {
  if (!d || !dragging_ || !isActiveAndEnabled() || !content_.get()) return;
  Vec2 local;
  if (!rect_utility::screenPointToLocalPointInRectangle(viewRect().transform(), d->position, d->pressEventCamera.get(),
                                                       local))
    return;
  updateBounds();
  // Measured from the start of the drag, so errors do not build up from event to event.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  Vec2 offset = calculateOffset(pos - contentPosition());
  // This puts the content exactly at the edge; Elastic then gives back a damped part of the
  // overshoot.
  pos += offset;
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) pos.x -= rubberDelta(offset.x, view_.size().x);
    if (offset.y != 0) pos.y -= rubberDelta(offset.y, view_.size().y);
  }
  setPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData*) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  if (!content_.get()) return;
  float dt = context().time().unscaledDeltaTime;
  // The speed below is a division by dt.
  if (dt <= 0) return;
  updateBounds();
  Vec2 offset = calculateOffset({});
  if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 pos = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis ? pos.y : pos.x;
      float& v = axis ? velocity_.y : velocity_.x;
      float o = axis ? offset.y : offset.x;
      if (movementType_ == MovementType::Elastic && o != 0) {
        p = smoothDamp(p, p + o, v, elasticity_, dt);
        // Speeds under one unit a second are dropped, so the movement ends instead of creeping on.
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia_) {
        // The rate is the share of speed left after one second: at 0.135, a speed of 1000 falls to
        // 135, whatever the frame rate.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) pos += calculateOffset(pos - contentPosition());
    setPosition(pos);
  }
  if (dragging_ && inertia_) {
    Vec2 now = contentPosition();
    // Smoothing evens out jerky pointer moves: from rest, 10 units in 0.02 s is a fresh speed of
    // 500, of which a fifth, 100, is taken this frame.
    Vec2 fresh = (now - prevPosition_) / dt;
    velocity_ = Vec2::lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  // Stored on idle frames too, so the first frame of a drag measures just its own movement.
  prevPosition_ = contentPosition();
}

}  // namespace engine
