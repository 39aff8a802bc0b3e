#pragma once

#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"

// The timed effect that ends a level: the root of the correct and the wrong
// effect templates. When it starts it waits its lifetime, destroys its own
// object and then raises OnDestroyedEvent (the object lasts to the end of
// that frame). If the object goes some other way first, nothing is raised.
class AutoDestroySelf : public engine::Component {
 public:
  // The lifetime is then 1 s whatever afterSeconds holds.
  bool fetchTimeFromConstants = false;
  float afterSeconds = 3;
  engine::Event<> OnDestroyedEvent;

  float afterFinalValue() const { return fetchTimeFromConstants ? 1.0f : afterSeconds; }

  // The calls below chain on a fresh copy. Made before the copy's first
  // frame, SetTime still applies.
  AutoDestroySelf& SetTime(float time);
  AutoDestroySelf& OnDestroyed(std::function<void()> action);
  // Passes the level (not skipped) when the effect has gone.
  AutoDestroySelf& WinOnDestroyed();

  void Start() override;
};
