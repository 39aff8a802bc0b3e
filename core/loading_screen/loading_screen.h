#pragma once

#include "engine/object/component.h"
#include "engine/time/scheduler.h"

// The first scene's step: the first analytics user properties, a bounded
// wait for the second remote configuration, the story order from it, then
// the start screen. Whatever fails on the way is logged and the start
// screen still opens.
class LoadingScreen : public engine::Component {
 public:
  // The longest wait for remote configuration, in milliseconds.
  int timeout = 2000;

  void Start() override;

  // True once the start screen has been asked for.
  bool finished() const { return finished_; }

 private:
  engine::Routine Run();

  bool finished_ = false;
};
