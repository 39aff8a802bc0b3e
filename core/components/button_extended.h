#pragma once

#include <vector>

#include "core/components/i_button.h"
#include "core/components/trigger_emitter.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"

// A UI picture that reports press and release separately (not a click),
// the pointer entering and leaving, and whether it is held. Every finger's
// press and release arrive on their own and nothing checks isPressing
// first: two fingers on it raise onPress twice and onRelease twice, which
// finger-counting levels rely on.
//
// Order: a press raises onPress, then onPressExtended, then sets isPressing
// (its listeners still read false); a release raises onRelease, then
// onReleaseExtended, then clears it (they still read true). With
// interactable off all four handlers do nothing.
class ButtonExtended : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public IButton {
 public:
  bool interactable = true;

  bool isPressing() const override { return isPressing_; }
  // A pointer is over it (from its enter to its exit), whether or not it is
  // interactable.
  bool isHovering() const { return !hovering_.empty(); }

  engine::Event<>& onPress() override { return onPress_; }
  engine::Event<>& onRelease() { return onRelease_; }
  engine::Event<>& onEnter() { return onEnter_; }
  engine::Event<>& onExit() { return onExit_; }
  PointerEvent& onPressExtended() { return onPressExtended_; }
  PointerEvent& onReleaseExtended() { return onReleaseExtended_; }

  // Handlers; scripts may call them with no pointer data (the extended
  // events then get an empty record).
  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;
  void OnPointerEnter(engine::PointerEventData* eventData) override;
  void OnPointerExit(engine::PointerEventData* eventData) override;

  // Switched off it hears no pointer, so it stops hovering.
  void OnDisable() override { hovering_.clear(); }

 private:
  bool isPressing_ = false;
  std::vector<int> hovering_;  // ids of the pointers over it
  engine::Event<> onPress_;
  engine::Event<> onRelease_;
  engine::Event<> onEnter_;
  engine::Event<> onExit_;
  PointerEvent onPressExtended_;
  PointerEvent onReleaseExtended_;
};
