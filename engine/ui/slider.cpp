/*
 * Keeps a number within two bounds and shows it through the anchors of a fill and a handle.
 * Pointer events become a 0..1 share of the track, then a value, and end in set(), which clamps,
 * rounds, redraws and notifies. Changes to the bounds or to rounding pass the current value
 * through set() again without raising the event.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/ui/camera.h"
#include "engine/ui/rect_utility.h"

namespace engine {

namespace {
bool vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::setMinValue(float v) {
  if (!isFinite(v)) return;
  min_ = v;
  set(value_, false);
}

void Slider::setMaxValue(float v) {
  if (!isFinite(v)) return;
  max_ = v;
  set(value_, false);
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, false);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  if (!isFinite(v)) {
    logWarning("refused a slider value of {} on '{}'", v, name());
    return;
  }
  // The bounds may be given in either order; normalizedValue still counts from min_, so 2 between
  // 10 and 0 is 0.8.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = v < lo ? lo : (v > hi ? hi : v);
  if (wholeNumbers_) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, since a new bound moves its place on the track. It
  // comes before the event, so listeners find the visuals up to date.
  updateVisuals();
  if (changed && notify) onValueChanged_.invoke(v);
}

float Slider::normalizedValue() const {
  // An empty range has no share to compute and would divide by zero.
  if (max_ == min_) return 0;
  return clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) {
  if (!isFinite(t)) return;
  setValue(lerp(min_, max_, t));
}

void Slider::setDirection(SliderDirection d) {
  direction_ = d;
  updateVisuals();
}

void Slider::setFillRect(GameObject* g) {
  fill_ = g;
  updateVisuals();
}

void Slider::setHandleRect(GameObject* g) {
  handle_ = g;
  updateVisuals();
}

void Slider::updateVisuals() {
  int axis = vertical(direction_) ? 1 : 0;
  float t = normalizedValue();
  // At a share of 0.3, LeftToRight anchors the fill from 0 to 0.3 and RightToLeft from 0.7 to 1.
  // The other axis stays stretched over the parent.
  if (GameObject* f = fill_.get()) {
    Transform& ft = f->transform();
    Vec2 amin{0, 0}, amax{1, 1};
    if (reversed(direction_)) {
      (axis ? amin.y : amin.x) = 1 - t;
    } else {
      (axis ? amax.y : amax.x) = t;
    }
    ft.setAnchorMin(amin);
    ft.setAnchorMax(amax);
  }
  if (GameObject* h = handle_.get()) {
    Transform& ht = h->transform();
    float at = reversed(direction_) ? 1 - t : t;
    // Equal anchors along the slider pin the handle to one point, which moves with the value.
    Vec2 amin{0, 0}, amax{1, 1};
    (axis ? amin.y : amin.x) = at;
    (axis ? amax.y : amax.x) = at;
    ht.setAnchorMin(amin);
    ht.setAnchorMax(amax);
  }
}

void Slider::followPointer(const PointerEventData& d) {
  // The track is the handle's (or else the fill's) parent rectangle.
  GameObject* track = &gameObject();
  if (GameObject* h = handle_.get(); h && h->parent())
    track = h->parent();
  else if (GameObject* f = fill_.get(); f && f->parent())
    track = f->parent();
  Transform& tt = track->transform();
  Vec2 local;
  if (!rect_utility::screenPointToLocalPointInRectangle(tt, d.position, d.pressEventCamera.get(), local)) return;
  Rect r = tt.rect();
  int axis = vertical(direction_) ? 1 : 0;
  float extent = axis ? r.height : r.width;
  if (extent == 0) return;
  // local and r share the track's local space: on a 200 wide track starting at -100, a press at
  // -50 gives 0.25, or 0.75 when reversed.
  float t = clamp01(((axis ? local.y : local.x) - (axis ? r.y : r.x)) / extent);
  if (reversed(direction_)) t = 1 - t;
  setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData* d) {
  if (!d || !interactable_ || !isActiveAndEnabled()) return;
  followPointer(*d);
}

void Slider::OnDrag(PointerEventData* d) {
  if (!d || !interactable_ || !isActiveAndEnabled()) return;
  followPointer(*d);
}

}  // namespace engine
