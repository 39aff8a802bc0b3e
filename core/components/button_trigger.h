#pragma once

#include "core/components/i_button.h"
#include "engine/event/event.h"
#include "engine/object/component.h"

// A button on an object with a 2D collider, pressed through the pointer
// callbacks on colliders (the mouse, that is the first touch).
//
// Unlike ButtonExtended it sets its flag before raising: a press sets
// isPressing, then raises onPress (listeners read true); a release clears
// it, then raises onRelease (listeners read false). With interactable off
// nothing happens, so a release then leaves isPressing set until a release
// arrives with interactable on again.
class ButtonTrigger : public engine::Component, public IButton {
 public:
  bool interactable = true;

  bool isPressing() const override { return isPressing_; }

  engine::Event<>& onPress() override { return onPress_; }
  engine::Event<>& onEnter() { return onEnter_; }
  engine::Event<>& onRelease() { return onRelease_; }
  engine::Event<>& onExit() { return onExit_; }

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

 private:
  engine::Event<> onPress_;
  engine::Event<> onEnter_;
  engine::Event<> onRelease_;
  engine::Event<> onExit_;
  bool isPressing_ = false;
};
