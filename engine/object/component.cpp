/*
 * Runs the lifecycle hooks so that Awake happens once and OnEnable alternates with OnDisable,
 * using flags that make repeated calls harmless.
 */
#include "engine/object/component.h"

#include "engine/context/context.h"

namespace engine {

namespace {
// A std::exception from a hook is logged and goes no further, so one failing component does not
// stop the others; other thrown types still propagate.
template <class F>
void guarded(const Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    logError("{} of a component on '{}' failed: {}", hook, c.name(), ex.what());
  }
}
}  // namespace

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Context& Component::context() const { return gameObject_->context(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Before Awake only the flag is stored; GameObject reads it on activation.
  if (!gameObject_ || !awoken_) return;
  if (on && gameObject_->activeInHierarchy())
    runEnable();
  else if (!on)
    runDisable();
}

void Component::runAwake() {
  if (awoken_) return;
  awoken_ = true;
  guarded(*this, "Awake", [&] { Awake(); });
}

void Component::runEnable() {
  if (enableCalled_ || !alive()) return;
  // Set before the hook, so that an OnEnable that disables its own component still gets its
  // OnDisable.
  enableCalled_ = true;
  guarded(*this, "OnEnable", [&] { OnEnable(); });
  if (!started_) context().queueStart(*this);
}

void Component::runDisable() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  guarded(*this, "OnDisable", [&] { OnDisable(); });
}

}  // namespace engine
