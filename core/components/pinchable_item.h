#pragma once

#include "engine/math/math.h"
#include "engine/ui/event_trigger.h"

namespace engine {
class Transform;
}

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

  // The scaling itself, for scripts that keep these fields of their own and
  // run it each frame they allow it: with exactly two fingers down, a frame
  // in which a finger came down or lifted stores their distance and item's
  // scale; otherwise, when one of them moved, item's x and y scale become
  // the distance over the stored one times the stored scale, each clamped
  // to scaleMin..scaleMax, and with flattenZ its z scale 0. Storing again
  // when a third finger lifts keeps the item from jumping to an old pair's
  // ratio. True when it scaled the item.
  static bool Scale(engine::Transform& item, float& initialFingersDistance, engine::Vec3& initialScale,
                    float scaleMin, float scaleMax, bool flattenZ);
};
