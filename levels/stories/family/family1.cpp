/*
 * Leaves the sorting to FamilySwapSort and hands it CheckWin as a callback, which lights the ticks
 * and ends the level when all five slots are right.
 */
#include "levels/stories/family/family1.h"

#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_sound.h"

void Family1::Start() {
  sort.Start(*this, items, slideAudio, [this] { CheckWin(); });
}

void Family1::CheckWin() {
  if (over) return;
  bool all = true;
  for (int k = 0; k < 5; ++k) {
    // kExpected starts with 3, so for k = 0 this asks whether items[3] stands in slot 0.
    const bool right = sort.SlotOf(items, kExpected[k]) == k;
    all = all && right;
    engine::GameObject* tick = k < static_cast<int>(ticks.size()) ? ticks[static_cast<std::size_t>(k)].get() : nullptr;
    if (!tick) continue;
    // Only a tick that was off sounds, so members already in place stay silent on later checks.
    if (right && !tick->activeSelf()) {
      tick->setActive(true);
      StorySound::Play(*this, correctAudio);
    } else if (!right) {
      tick->setActive(false);
    }
  }
  if (!all) return;
  over = true;
  GameManager::WinGame(transform(), kWinAfter);
  FamilySwapSort::DisableAll(items);
}

void register_family1(engine::TypeRegistry& r) {
  r.type<Family1>("Family1")
      .field("correctAudio", &Family1::correctAudio)
      .field("ticks", &Family1::ticks)
      .field("slideAudio", &Family1::slideAudio)
      .field("items", &Family1::items);
}
