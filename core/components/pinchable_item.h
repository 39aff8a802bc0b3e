#pragma once

#include "engine/math/math.h"
#include "engine/ui/event_trigger.h"

// Scales the item with two fingers while it is pressed.
class PinchableItem : public engine::EventTrigger {
 public:
  bool isPressing = false;
  float initialFingersDistance = 0;  // pixels, when the second finger came down
  engine::Vec3 initialScale{1, 1, 1};
  float scaleMin = 0.4f;
  float scaleMax = 1.5f;

  void Update() override;
  void OnDisable() override { isPressing = false; }

  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;
};
