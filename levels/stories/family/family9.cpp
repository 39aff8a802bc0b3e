/*
 * Hands the items to the shared swap sort, whose end-of-slide callback compares the slots with
 * kExpected and wins at the first full match.
 */
#include "levels/stories/family/family9.h"

#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "engine/reflect/type_registry.h"

void Family9::Start() {
  sort.Start(*this, items, swipeAudio, [this] { CheckWin(); });
}

void Family9::CheckWin() {
  if (over) return;
  // kExpected[0] is 3, so item 3 must be in slot 0.
  for (int k = 0; k < 6; ++k)
    if (sort.SlotOf(items, kExpected[k]) != k) return;
  over = true;
  GameManager::WinGame(transform(), kWinAfter);
  FamilySwapSort::DisableAll(items);
}

void register_family9(engine::TypeRegistry& r) {
  r.type<Family9>("Family9").field("swipeAudio", &Family9::swipeAudio).field("items", &Family9::items);
}
