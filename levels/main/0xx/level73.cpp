/*
 * Waits for a swipe on one of several items, then swaps the initial picture for the final one and
 * runs the mouse to its end point, where the win is shown.
 */
#include "levels/main/0xx/level73.h"

#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"

void Level73::Start() {
  // Each item leads to the same handler, so one swipe on any of them is enough.
  for (auto& item : swipes)
    if (SwipeableItem* s = SceneRefs::Need(item, *this, "swipes")) s->onSwiped.addListener([this] { Swiped(); }, this);
}

void Level73::Swiped() {
  if (over) return;
  // Set at once, as the other items can still be swiped while the mouse runs.
  over = true;
  if (auto* g = SceneRefs::Need(initial, *this, "initial")) g->setActive(false);
  if (auto* g = SceneRefs::Need(final, *this, "final")) g->setActive(true);
  engine::GameObject* runner = SceneRefs::Need(mouse, *this, "mouse");
  if (!runner) return;
  engine::tween::anchorPos(runner->transform(), kMouseEnd, kRunSeconds)
      .setEase(engine::tween::Ease::InOutQuad)
      .setTarget(runner)
      .onComplete([this] {
        // Fetched again through the handle, since the mouse may have gone during the run.
        if (engine::GameObject* m = mouse.get())
          LevelEffects::Win(LevelEffects::correctPrefab(), *m, gameObject());
      });
}

void register_level73(engine::TypeRegistry& r) {
  r.type<Level73>("Level73")
      .field("mouse", &Level73::mouse)
      .field("swipes", &Level73::swipes)
      .field("initial", &Level73::initial)
      .field("final", &Level73::final)
      .field("over", &Level73::over);
}
