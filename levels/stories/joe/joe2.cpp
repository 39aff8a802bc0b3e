/*
 * Plays a two-step drag puzzle driven by named triggers. The trap reaching its trigger runs
 * Pricked, which brings up the drop of blood, and the drop reaching its own trigger runs Fed,
 * which wins.
 */
#include "levels/stories/joe/joe2.h"

#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe2::Start() {
  if (TriggerEmitter* t = SceneRefs::Need(trap, *this, "trap"))
    t->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "trapTrig")) Pricked();
        },
        this);
  // The listener is added while the drop is still hidden, so it is already in place when Pricked
  // shows it.
  if (TriggerEmitter* b = SceneRefs::Need(blood, *this, "blood"))
    b->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "bloodTrig")) Fed();
        },
        this);
}

void Joe2::Pricked() {
  // No flag records that this step is done; switching off the emitter is what marks it, and Fed
  // does the same for the drop.
  if (TriggerEmitter* t = trap.get()) t->setEnabled(false);
  StorySound::Play(*this, igneAudio);
  TriggerEmitter* b = SceneRefs::Need(blood, *this, "blood");
  if (!b) return;
  // Shrunk to nothing before it is made active, so that the drop does not show at full size before
  // it grows.
  b->transform().setLocalScale({0, 0, 0});
  engine::tween::scale(b->transform(), 1, kGrowSeconds).setEase(engine::tween::Ease::OutBack);
  b->gameObject().setActive(true);
}

void Joe2::Fed() {
  if (TriggerEmitter* b = blood.get()) b->setEnabled(false);
  if (engine::GameObject* m = SceneRefs::Need(mouth, *this, "mouth")) m->setActive(true);
  StorySound::Play(*this, vampireAudio);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_joe2(engine::TypeRegistry& r) {
  r.type<Joe2>("Joe2")
      .field("igneAudio", &Joe2::igneAudio)
      .field("vampireAudio", &Joe2::vampireAudio)
      .field("trap", &Joe2::trap)
      .field("blood", &Joe2::blood)
      .field("mouth", &Joe2::mouth);
}
