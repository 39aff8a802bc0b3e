/*
 * Checks every frame how far the balloon is from the baby and, once it is near, changes the scene
 * from crying to smiling. Update does the detecting and Success the whole solved step; the
 * `success` flag passes from the second back to the first and ends the checking.
 */
#include "levels/main/2xx/level240.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level240::Update() {
  if (success) return;
  DraggableItem* b = balloon.get();
  engine::Image* kid = baby.get();
  if (!b || !kid) return;
  // Depth is left out, so a difference in z cannot keep the balloon from counting as near.
  engine::Vec2 d = b->transform().position().xy() - kid->transform().position().xy();
  // Strictly below: an offset of (60, 80) has length 100 and is not near yet, while (60, 79) is
  // about 99.2 and is.
  if (d.length() < kNear) Success();
}

void Level240::Success() {
  if (auto* crying = gameObject().getComponent<engine::AudioSource>()) crying->stop();
  AudioManager::PlaySnap();
  ExtensionMethods::WaitAndDo(this, kSmileAfter, [this] { PlayLevelClip(*this, smileSound); });
  // Success does not test this flag itself; the check at the top of Update is what limits it to
  // one run.
  success = true;
  if (engine::Image* kid = SceneRefs::Need(baby, *this, "baby")) kid->setSprite(babyHappySprite.name);
  if (engine::GameObject* fx = SceneRefs::Need(cryFX, *this, "cryFX")) fx->setActive(false);
  if (DraggableItem* b = SceneRefs::Need(balloon, *this, "balloon")) {
    // Switched off, not released: the finger may stay down, the balloon
    // stays in the hand.
    b->setEnabled(false);
    if (engine::GameObject* at = SceneRefs::Need(balloonPos, *this, "balloonPos"))
      LevelDrops::PutAt(b->transform(), at->transform().position().xy());
  }
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level240(engine::TypeRegistry& r) {
  r.type<Level240>("Level240")
      .field("smileSound", &Level240::smileSound)
      .field("cryFX", &Level240::cryFX)
      .field("balloon", &Level240::balloon)
      .field("balloonPos", &Level240::balloonPos)
      .field("baby", &Level240::baby)
      .field("babyHappySprite", &Level240::babyHappySprite);
}
