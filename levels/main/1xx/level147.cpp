/*
 * Watches how far the dragged object has moved from its starting place and, past a threshold, runs
 * a timed ending. Update sets over and schedules Happy, which changes the face, plays the sound
 * and starts the win delay.
 */
#include "levels/main/1xx/level147.h"

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_sound.h"

void Level147::Start() {
  // Replaces any start position set in the scene with the real one.
  if (engine::GameObject* skirt = SceneRefs::Need(etek, *this, "etek"))
    etekStartPos = skirt->transform().anchoredPosition();
}

void Level147::Update() {
  engine::GameObject* skirt = etek.get();
  if (over || !skirt) return;
  // Straight-line distance, so a pull in any direction counts; exactly at the threshold is not
  // enough.
  if (engine::Vec2::distance(skirt->transform().anchoredPosition(), etekStartPos) <= threshold) return;
  // Set before the wait, or each frame of the delay would schedule another Happy.
  over = true;
  ExtensionMethods::WaitAndDo(this, kHappyDelay, [this] { Happy(); });
}

void Level147::Happy() {
  if (engine::Image* face = SceneRefs::Need(boi, *this, "boi")) face->setSprite(boiHappi.name);
  PlayLevelClip(*this, sevinSes);
  LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level147(engine::TypeRegistry& r) {
  r.type<Level147>("Level147")
      .field("etek", &Level147::etek)
      .field("threshold", &Level147::threshold)
      .field("boi", &Level147::boi)
      .field("boiHappi", &Level147::boiHappi)
      .field("sevinSes", &Level147::sevinSes)
      .field("over", &Level147::over)
      .field("etekStartPos", &Level147::etekStartPos);
}
