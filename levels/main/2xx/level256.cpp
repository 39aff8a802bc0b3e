/*
 * Polls the phone's orientation each frame and, once it is upside down, plays the whole ending in
 * one go: sound, sad faces, the fall, the hero's smile and the delayed win.
 */
#include "levels/main/2xx/level256.h"

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level256::Update() {
  if (!LevelMechanisms::OrientationOnce(over, LevelMechanisms::kPortraitUpsideDown)) return;
  PlayLevelClip(*this, ses);
  for (engine::GameObject* bully : SceneRefs::NeedAll(bullies, *this, "bullies")) {
    if (!bully) continue;
    if (auto* image = bully->getComponent<engine::Image>()) {
      image->setSprite(bullySad.name);
      image->setNativeSize();
    }
    // The target is a large positive y because up on the screen is down for a phone held upside
    // down. Being speed based, a fall from y 0 would take 5000 / 400 = 12.5 s; the win comes after
    // 1.5 s and does not wait for it.
    engine::tween::anchorPosY(bully->transform(), kFallToY, kFallSpeed).setSpeedBased();
  }
  if (engine::Image* h = SceneRefs::Need(hero, *this, "hero")) h->setSprite(heroHappy.name);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level256(engine::TypeRegistry& r) {
  r.type<Level256>("Level256")
      .field("ses", &Level256::ses)
      .field("hero", &Level256::hero)
      .field("heroHappy", &Level256::heroHappy)
      .field("bullies", &Level256::bullies)
      .field("bullySad", &Level256::bullySad)
      .field("over", &Level256::over);
}
