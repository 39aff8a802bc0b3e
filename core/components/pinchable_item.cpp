/*
 * Pointer events set isPressing, and while it holds, Update hands the item's own fields to Scale,
 * which keeps its state in the caller's variables.
 */
#include "core/components/pinchable_item.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/transform.h"

void PinchableItem::OnPointerDown(engine::PointerEventData*) { isPressing = true; }

void PinchableItem::OnPointerUp(engine::PointerEventData*) { isPressing = false; }

void PinchableItem::Update() {
  if (isPressing) Scale(transform(), initialFingersDistance, initialScale, scaleMin, scaleMax, true);
}

bool PinchableItem::Scale(engine::Transform& item, float& initialFingersDistance, engine::Vec3& initialScale,
                          float scaleMin, float scaleMax, bool flattenZ) {
  const engine::Input& in = engine::Input::get();
  const engine::Touch* pair[2] = {nullptr, nullptr};
  int down = 0;
  bool changed = false;
  for (const engine::Touch& t : in.touches()) {
    if (t.down()) {
      // Only two fingers are remembered but all are counted, so a third one stops the scaling.
      if (down < 2) pair[down] = &t;
      ++down;
    }
    // A finger lifting in this frame is listed but no longer down.
    changed = changed || t.phase == engine::TouchPhase::Began || !t.down();
  }
  if (down != 2) return false;
  const engine::Touch &a = *pair[0], &b = *pair[1];
  // The frame that stores a new starting pair does not scale.
  if (changed) {
    initialFingersDistance = engine::Vec2::distance(a.position, b.position);
    initialScale = item.localScale();
    return false;
  }
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return false;
  // Fingers that came down on one spot give no ratio to scale by.
  if (!(initialFingersDistance > 0)) return false;
  // The ratio applies to the stored scale, so it doesn't compound over frames. From 200 to 300
  // pixels gives 1.5; with a stored scale of 1 and the default limits, 400 pixels gives 2, clamped
  // to 1.5.
  float ratio = engine::Vec2::distance(a.position, b.position) / initialFingersDistance;
  engine::Vec3 s = item.localScale();
  s.x = std::clamp(ratio * initialScale.x, scaleMin, scaleMax);
  s.y = std::clamp(ratio * initialScale.y, scaleMin, scaleMax);
  if (flattenZ) s.z = 0;
  item.setLocalScale(s);
  return true;
}
