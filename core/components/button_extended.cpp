/*
 * Turns UI pointer callbacks into button events, and keeps a list of pointer ids so that hovering
 * lasts until the last one leaves.
 */
#include "core/components/button_extended.h"

#include <algorithm>

namespace {
const engine::PointerEventData& orEmpty(const engine::PointerEventData* d) {
  // Static, so the returned reference stays valid after the call.
  static const engine::PointerEventData empty;
  return d ? *d : empty;
}
}  // namespace

void ButtonExtended::OnPointerDown(engine::PointerEventData* eventData) {
  if (!interactable) return;
  onPress_.invoke();
  onPressExtended_.invoke(orEmpty(eventData));
  isPressing_ = true;
}

void ButtonExtended::OnPointerUp(engine::PointerEventData* eventData) {
  if (!interactable) return;
  onRelease_.invoke();
  onReleaseExtended_.invoke(orEmpty(eventData));
  isPressing_ = false;
}

void ButtonExtended::OnPointerEnter(engine::PointerEventData* eventData) {
  int id = eventData ? eventData->pointerId : -1;
  // An id is stored once, so after a repeated enter a single exit still ends that pointer's hover;
  // missing data counts as id -1 in both handlers.
  if (std::find(hovering_.begin(), hovering_.end(), id) == hovering_.end()) hovering_.push_back(id);
  if (interactable) onEnter_.invoke();
}

void ButtonExtended::OnPointerExit(engine::PointerEventData* eventData) {
  int id = eventData ? eventData->pointerId : -1;
  std::erase(hovering_, id);
  if (interactable) onExit_.invoke();
}
