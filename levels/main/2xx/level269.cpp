/*
 * Adds up frame time while the phone is upside down and wins once the sum reaches maxTime.
 */
#include "levels/main/2xx/level269.h"

#include "core/game_manager/game_manager.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level269::Update() {
  if (over) return;
  if (GameManager::orientation() != LevelMechanisms::kPortraitUpsideDown) {
    // A single frame in another orientation discards the sum, even at 1.4 of 1.5 seconds.
    curTime = 0;
    return;
  }
  curTime += context().time().deltaTime;
  if (curTime < maxTime) return;
  // Latched so that later frames can't win again.
  over = true;
  LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void register_level269(engine::TypeRegistry& r) {
  r.type<Level269>("Level269")
      .field("maxTime", &Level269::maxTime)
      .field("curTime", &Level269::curTime)
      .field("over", &Level269::over);
}
