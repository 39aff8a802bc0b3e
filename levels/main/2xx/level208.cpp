/*
 * Polls the phone's orientation each frame and moves state from 0 to 1 to 2, swapping one picture
 * for the next and ending in a delayed win. The turns count only in that order: going straight to
 * upside down in state 0 does nothing.
 */
#include "levels/main/2xx/level208.h"

#include "core/game_manager/game_manager.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level208::Swap(std::size_t from, std::size_t to) {
  // Checking the higher index is enough, because both calls pass a from that is one below to.
  if (boxes.size() <= to) {
    engine::logError("{}: 'boxes' needs three pictures, the scene gives {}", name(), boxes.size());
    return;
  }
  if (engine::GameObject* g = boxes[from].get()) g->setActive(false);
  if (engine::GameObject* g = boxes[to].get()) g->setActive(true);
}

void Level208::Update() {
  int o = GameManager::orientation();
  if (state == 0 && o == LevelMechanisms::kLandscapeRight) {
    state = 1;
    PlayLevelClip(*this, rotateSound);
    Swap(0, 1);
  } else if (state == 1 && o == LevelMechanisms::kPortraitUpsideDown) {
    // State 2 matches neither branch, so the win is asked for once, however long the phone stays
    // upside down.
    PlayLevelClip(*this, rotateSound2);
    state = 2;
    Swap(1, 2);
    LevelEffects::WinAfter(*this, kWinDelay);
  }
}

void register_level208(engine::TypeRegistry& r) {
  r.type<Level208>("Level208")
      .field("rotateSound", &Level208::rotateSound)
      .field("rotateSound2", &Level208::rotateSound2)
      .field("boxes", &Level208::boxes)
      .field("state", &Level208::state);
}
