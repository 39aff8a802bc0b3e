#include "core/components/pinchable_item.h"

#include <algorithm>

#include "engine/input/input.h"

void PinchableItem::OnPointerDown(engine::PointerEventData*) { isPressing = true; }

void PinchableItem::OnPointerUp(engine::PointerEventData*) { isPressing = false; }

void PinchableItem::Update() {
  const engine::Input& in = engine::Input::get();
  if (!isPressing || in.touchCount() != 2) return;
  engine::Touch a = in.getTouch(0);
  engine::Touch b = in.getTouch(1);
  if (!a.down() || !b.down()) return;  // a finger lifting in this frame is no longer down
  using engine::TouchPhase;
  if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
    initialFingersDistance = engine::Vec2::distance(a.position, b.position);
    initialScale = transform().localScale();
  } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
    // Fingers that came down on one spot give no ratio to scale by.
    if (!(initialFingersDistance > 0)) return;
    float ratio = engine::Vec2::distance(a.position, b.position) / initialFingersDistance;
    transform().setLocalScale({std::clamp(ratio * initialScale.x, scaleMin, scaleMax),
                               std::clamp(ratio * initialScale.y, scaleMin, scaleMax), 0});
  }
}
