#pragma once

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between minValue and maxValue that a press or a drag on the
// slider sets from the pointer's place along it. The fill rectangle
// stretches to the value and the handle sits at it.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); onValueChanged fires when the
  // value changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);
  Event<float>& onValueChanged() { return onValueChanged_; }

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection d);
  GameObject* fillRect() const { return fill_.get(); }
  void setFillRect(GameObject* g);
  GameObject* handleRect() const { return handle_.get(); }
  void setHandleRect(GameObject* g);

  void OnPointerDown(PointerEventData* d) override;
  void OnDrag(PointerEventData* d) override;

 private:
  void set(float v, bool notify);
  void updateVisuals();
  void followPointer(const PointerEventData& d);

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<GameObject> fill_, handle_;
  Event<float> onValueChanged_;
};

}  // namespace engine
