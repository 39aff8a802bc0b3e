/*
 * Counts how long a button is held without a break and swaps one object for another when the time
 * is reached. The press and release listeners set up in Start drive the pressing flag, and Update
 * adds up frame time while it is set.
 */
#include "levels/main/0xx/level91.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level91::Start() {
  ButtonExtended* button = SceneRefs::Need(btn, *this, "btn");
  if (!button) return;
  button->onPress().addListener([this] { pressing = true; }, this);
  button->onRelease().addListener(
      [this] {
        pressing = false;
        // With maxTime 2, a hold of 1.5 s and then one of 1 s do not add up; the second starts
        // from 0.
        curTime = 0;
      },
      this);
}

void Level91::Update() {
  if (!pressing || over) return;
  curTime += context().time().deltaTime;
  if (curTime < maxTime) return;
  // Set before the swap, so a button still held does not start a second win on the next frame.
  over = true;
  if (auto* before = SceneRefs::Need(frog1, *this, "frog1")) before->setActive(false);
  if (auto* after = SceneRefs::Need(frog2, *this, "frog2")) after->setActive(true);
  ExtensionMethods::WaitAndDo(this, winDelay,
                              [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void register_level91(engine::TypeRegistry& r) {
  r.type<Level91>("Level91")
      .field("frog1", &Level91::frog1)
      .field("frog2", &Level91::frog2)
      .field("btn", &Level91::btn)
      .field("maxTime", &Level91::maxTime)
      .field("curTime", &Level91::curTime)
      .field("pressing", &Level91::pressing)
      .field("over", &Level91::over)
      .field("winDelay", &Level91::winDelay);
}
