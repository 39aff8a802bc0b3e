#include "core/components/swipeable_item.h"

#include <cmath>

#include "core/components/pointer_input.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"
#include "engine/log/log.h"

void SwipeableItem::Start() {
  if (!canvas) canvas = pointer_input::findCanvas(context());
  if (!canvas) engine::logWarning("SwipeableItem '{}': no object named \"Canvas\"; measuring in screen pixels", name());
}

engine::Vec2 SwipeableItem::fingerOnCanvas() const {
  const engine::Transform* c = canvas ? &canvas->transform() : nullptr;
  return pointer_input::toCanvas(c, pointer_input::touchPosition(pointerId));
}

float SwipeableItem::directionOf(engine::Vec2 v) {
  if (v.x == 0 && v.y == 0) return 0;
  // In double so that the axes come out as exact 0, 90 and 180.
  double deg = std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) * (180.0 / 3.14159265358979323846);
  float a = static_cast<float>(deg);
  return a <= -180.0f ? 180.0f : a;
}

void SwipeableItem::OnPointerDown(engine::PointerEventData* eventData) {
  pointerId = eventData ? eventData->pointerId : -1;
  isPressing = true;
  startPos = fingerOnCanvas();
}

void SwipeableItem::OnPointerUp(engine::PointerEventData*) {
  isPressing = false;
  clearFlags();
}

void SwipeableItem::OnDisable() {
  isPressing = false;
  clearFlags();
}

void SwipeableItem::clearFlags() {
  isEventSent = false;
  for (auto& o : swipeOptions) o.isEventSent = false;
}

void SwipeableItem::Update() {
  if (!isPressing) return;
  holdVec = fingerOnCanvas() - startPos;
  angle = directionOf(holdVec);
  const float length = holdVec.length();
  // By index: a listener may add options, and the vector may move.
  for (size_t i = 0; i < swipeOptions.size(); ++i) {
    SwipeOption& o = swipeOptions[i];
    if (o.isEventSent) continue;
    float test = o.angleMin < 0 ? ExtensionMethods::ClampAngle_180(angle) : ExtensionMethods::ClampAngle0360(angle);
    if (!(o.angleMin < test && test < o.angleMax && length >= o.dragSize)) continue;
    // The event fires over its own snapshot, so a listener may even resize
    // the options; the option is re-read after it. A listener that releases
    // or switches off the item has cleared the flags: they stay cleared, or
    // the next press's swipe would be swallowed. The item's event still comes
    // once in the press, and the release ends this press's tests.
    const bool itemSent = isEventSent;
    o.onSwiped.invoke();
    if (isPressing && i < swipeOptions.size()) swipeOptions[i].isEventSent = true;
    if (!itemSent) {
      if (isPressing) isEventSent = true;
      onSwiped.invoke();
    }
    if (!isPressing) return;
  }
}
