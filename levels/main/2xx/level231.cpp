/*
 * Waits for the star to be raised to the required height, then changes the horse's picture and
 * wins. Start sets up both draggable items, and LevelDrops decides when StarReleased runs.
 */
#include "levels/main/2xx/level231.h"

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level231::Start() {
  if (DraggableItem* branch = SceneRefs::Need(dal, *this, "dal"))
    dalPos = LevelDrops::GlideBack(*this, *branch, kBranchBack);
  if (DraggableItem* s = SceneRefs::Need(star, *this, "star"))
    LevelDrops::WireRaise(*this, *s, startMinPos, "startMinPos", [this] { StarReleased(); });
}

void Level231::StarReleased() {
  if (engine::GameObject* shooting = SceneRefs::Need(starSwiped, *this, "starSwiped")) shooting->setActive(true);
  // The sad eye fades out while the happy eye and wings fade in over the same 0.5 s. The win comes
  // at 1 s, which leaves the finished picture in view for another 0.5 s.
  LevelEffects::FadeWhite(horseSadEye, 0, kFade);
  for (const auto* shown : {&horseHappyEye, &backWing, &frontWing}) LevelEffects::FadeWhite(*shown, 1, kFade);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level231(engine::TypeRegistry& r) {
  r.type<Level231>("Level231")
      .field("star", &Level231::star)
      .field("startMinPos", &Level231::startMinPos)
      .field("starSwiped", &Level231::starSwiped)
      .field("horseSadEye", &Level231::horseSadEye)
      .field("horseHappyEye", &Level231::horseHappyEye)
      .field("backWing", &Level231::backWing)
      .field("frontWing", &Level231::frontWing)
      .field("dal", &Level231::dal);
}
