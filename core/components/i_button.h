#pragma once

#include "engine/event/event.h"

// A press source that RotateableItem and the like can work with, whether
// the button is a UI picture or an object with a collider.
class IButton {
 public:
  virtual ~IButton() = default;
  virtual bool isPressing() const = 0;
  virtual engine::Event<>& onPress() = 0;
};
