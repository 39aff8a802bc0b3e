/*
 * Counts frame time in Update and wins once the count reaches timerMax; the listener added in
 * Start only sets the count back to zero.
 */
#include "levels/main/1xx/level102.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/time/time.h"
#include "levels/main/shared/level_effects.h"

void Level102::Start() {
  if (ButtonExtended* button = SceneRefs::Need(b, *this, "b"))
    button->onPress().addListener([this] { timer = 0; }, this);
}

void Level102::Update() {
  if (over) return;
  timer += context().time().deltaTime;
  if (timer < timerMax) return;
  // Set before the effect is shown, so later frames return early and the win is requested once.
  over = true;
  LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
}

void register_level102(engine::TypeRegistry& r) {
  r.type<Level102>("Level102")
      .field("b", &Level102::b)
      .field("timer", &Level102::timer)
      .field("timerMax", &Level102::timerMax)
      .field("over", &Level102::over);
}
