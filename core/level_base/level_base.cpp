/*
 * Passes both level endings on: Win at once, handing its delay to WinGame, and Res after waiting
 * out the delay itself.
 */
#include "core/level_base/level_base.h"

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/level_end.h"
#include "engine/log/log.h"

void LevelBase::Win(engine::Transform* t, float delay) { GameManager::WinGame(t ? *t : transform(), delay); }

void LevelBase::Res(float delay) {
  if (resetted) return;
  // Set before the wait, so a second Res during the delay cannot queue another reload.
  resetted = true;
  ExtensionMethods::WaitAndDo(this, delay, [this] {
    GameManager* gm = GameManager::instance();
    if (!gm) {
      engine::logError("{}: no game manager for the wrong effect", name());
      return;
    }
    LevelEnd::WrongThenReload(name(), gm->wrongPrefab, gameObject());
  });
}
