/*
 * Tracks the pressed and highlighted state from pointer events and raises the click event only
 * while the button is interactable, active and enabled.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::setInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
}

void Button::OnPointerDown(PointerEventData*) {
  if (interactable_) pressed_ = true;
}

void Button::OnPointerUp(PointerEventData*) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData*) {
  if (!interactable_ || !isActiveAndEnabled()) return;
  onClick_.invoke();
}

void Button::OnPointerEnter(PointerEventData*) { highlighted_ = true; }
void Button::OnPointerExit(PointerEventData*) { highlighted_ = false; }

// Clears both flags so that a button enabled again does not show an old press.
void Button::OnDisable() {
  pressed_ = false;
  highlighted_ = false;
}

}  // namespace engine
