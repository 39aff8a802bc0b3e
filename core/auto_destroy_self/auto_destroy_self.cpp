/*
 * Runs one wait from Start, then destroys the object and tells the listeners that were chained on
 * beforehand.
 */
#include "core/auto_destroy_self/auto_destroy_self.h"

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "engine/context/context.h"
#include "engine/log/log.h"

namespace {
// One key for every WinOnDestroyed listener, so they read as the same action.
const int kWinListener = 0;
}  // namespace

AutoDestroySelf& AutoDestroySelf::SetTime(float time) {
  afterSeconds = time;
  // Left true, this flag would make afterFinalValue ignore the new time and return 1 s.
  fetchTimeFromConstants = false;
  return *this;
}

AutoDestroySelf& AutoDestroySelf::OnDestroyed(std::function<void()> action) {
  OnDestroyedEvent.addListener(std::move(action));
  return *this;
}

AutoDestroySelf& AutoDestroySelf::WinOnDestroyed() {
  // The manager is looked up when the effect ends, not when the listener is added.
  OnDestroyedEvent.addListener(engine::ListenerKey::of(&kWinListener, 0), [] {
    if (GameManager* gm = GameManager::instance())
      gm->LevelPassed(false);
    else
      engine::logError("a correct effect ended with no game manager: the level cannot pass");
  });
  return *this;
}

void AutoDestroySelf::Start() {
  // The lifetime is read once here, so a SetTime after Start does not change the running wait.
  ExtensionMethods::WaitAndDo(this, afterFinalValue(), [this] {
    context().destroy(gameObject());
    OnDestroyedEvent.invoke();
  });
}
