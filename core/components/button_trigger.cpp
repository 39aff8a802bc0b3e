/*
 * Relays the collider's pointer callbacks as button events, testing interactable at each one, so
 * an ignored press is not raised later.
 */
#include "core/components/button_trigger.h"

void ButtonTrigger::OnMouseDown() {
  if (!interactable) return;
  isPressing_ = true;
  onPress_.invoke();
}

void ButtonTrigger::OnMouseUp() {
  if (!interactable) return;
  isPressing_ = false;
  onRelease_.invoke();
}

void ButtonTrigger::OnMouseEnter() {
  if (interactable) onEnter_.invoke();
}

void ButtonTrigger::OnMouseExit() {
  if (interactable) onExit_.invoke();
}
