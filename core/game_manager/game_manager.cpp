/*
 * Holds the per-context statics of GameManager and settles, in Awake, which instance owns the hub.
 */
#include "core/game_manager/game_manager.h"

#include "engine/context/context.h"

namespace {
engine::ContextStatic<engine::Handle<GameManager>> g_instance;
}

engine::ContextStatic<std::string> GameManager::storyOrderStr{
    "Fitness/Prison/Agent/Family/Joe/SmithJoe/Tom/Emily/Betty/SmithJoe2/CaptainMary"};
engine::ContextStatic<RewardedType> GameManager::lastRewardedType{RewardedType::normal};

GameManager* GameManager::instance() { return g_instance.get().get(); }

void GameManager::Awake() {
  if (instance() && instance() != this) {
    // A scene that carries the hub again: the first one stays.
    isCopy_ = true;
    context().destroy(gameObject());
    return;
  }
  // The handle is set before OnCreated, so code run from there already finds this object through
  // instance(). A copy returns earlier and never gets here.
  g_instance = engine::Handle<GameManager>(this);
  context().dontDestroyOnLoad(gameObject());
  OnCreated();
}
