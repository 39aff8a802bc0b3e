#include "core/level_base/level_base.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

void LevelBase::Win(engine::Transform* t, float delay) { GameManager::WinGame(t ? *t : transform(), delay); }

void LevelBase::Res(float delay) {
  if (resetted) return;
  resetted = true;
  ExtensionMethods::WaitAndDo(this, delay, [this] {
    GameManager* gm = GameManager::instance();
    auto* scenes = context().system<engine::SceneManager>();
    if (!gm || !scenes) {
      engine::logError("{}: no game manager or scene manager for the wrong effect", name());
      return;
    }
    try {
      auto& effect = scenes->instantiate<AutoDestroySelf>(gm->wrongPrefab, &gameObject());
      effect.OnDestroyed([ctx = &context()] {
        GameManager::LoadScene(ctx->activeScene().name());
      });
    } catch (const std::exception& e) {
      engine::logError("{}: cannot show the wrong effect: {}", name(), e.what());
    }
  });
}
