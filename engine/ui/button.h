#pragma once

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// A standard button: a click (press and release on it) raises onClick
// while it is interactable. It also takes the press itself, so what lies
// beneath it gets none.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  Event<>& onClick() { return onClick_; }
  bool isPressed() const { return pressed_; }
  bool isHighlighted() const { return highlighted_; }

  void OnPointerDown(PointerEventData* d) override;
  void OnPointerUp(PointerEventData* d) override;
  void OnPointerClick(PointerEventData* d) override;
  void OnPointerEnter(PointerEventData* d) override;
  void OnPointerExit(PointerEventData* d) override;
  void OnDisable() override;

 private:
  Event<> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
  bool highlighted_ = false;
};

}  // namespace engine
