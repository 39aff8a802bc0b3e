/*
 * Races the baby's crawl against two tasks that can be done in either order: dad catching the baby
 * and the headphones reaching mom. Start launches the crawl as a tween whose completion reloads
 * the level, and hooks up one trigger for each task. Each task leaves a visible mark, dad's happy
 * sprite or the enabled headphones image. Each handler looks for the other's mark, so whichever
 * comes second calls Quiet.
 */
#include "levels/stories/family/family15.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"

void Family15::Start() {
  if (AudioManager* audio = AudioManager::instance(); audio && !tvAudio.empty())
    audio->Play(engine::AudioSystem::of(context()).clip(tvAudio.name), true);
  TriggerEmitter* baby = SceneRefs::Need(beb, *this, "beb");
  engine::GameObject* tv = SceneRefs::Need(bebTarget, *this, "bebTarget");
  // The speed is fixed, not the time: 600 units at 150 a second take 4 seconds. The id is the
  // baby's transform, which the catch below uses to find and kill this tween.
  if (baby && tv)
    engine::tween::anchorPos(baby->transform(), tv->transform().anchoredPosition(), bebSpeed)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setId(&baby->transform())
        .onComplete([this] {
          if (TriggerEmitter* b = beb.get()) b->setEnabled(false);
          Res();
        });
  if (baby)
    baby->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "bab")) return;
          TriggerEmitter* b = beb.get();
          if (!b) return;
          b->gameObject().setActive(false);
          // Caught: the crawl stops and never completes.
          engine::tween::TweenSystem::of(context()).kill(&b->transform());
          // This sprite is also the record that the baby is caught; the headphones' handler
          // compares against it, so dad must start with a different one.
          if (engine::Image* dad = bab.get()) dad->setSprite(babHappy.name);
          AudioManager::PlaySnap();
          // The image being enabled means the headphones are on, so the scene has to start with it
          // disabled.
          if (engine::Image* phones = headOnMom.get(); phones && phones->enabled()) Quiet();
        },
        this);
  if (TriggerEmitter* h = SceneRefs::Need(headPhone, *this, "headPhone"))
    h->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "headOnMom")) return;
          if (TriggerEmitter* loose = headPhone.get()) loose->gameObject().setActive(false);
          if (engine::Image* phones = headOnMom.get()) phones->setEnabled(true);
          AudioManager::PlaySnap();
          // The same test from the other side: with the baby still crawling, the headphones alone
          // do not win and the crawl goes on.
          if (engine::Image* dad = bab.get(); dad && dad->sprite() == babHappy.name) Quiet();
        },
        this);
}

// The television's sound stops here and not with either task alone.
void Family15::Quiet() {
  if (AudioManager* audio = AudioManager::instance(); audio && !tvAudio.empty())
    audio->Stop(engine::AudioSystem::of(context()).clip(tvAudio.name));
  GameManager::WinGame(transform(), kWinAfter);
}

void Family15::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_family15(engine::TypeRegistry& r) {
  r.type<Family15>("Family15")
      .field("tvAudio", &Family15::tvAudio)
      .field("headPhone", &Family15::headPhone)
      .field("headOnMom", &Family15::headOnMom)
      .field("beb", &Family15::beb)
      .field("bebTarget", &Family15::bebTarget)
      .field("bab", &Family15::bab)
      .field("babHappy", &Family15::babHappy)
      .field("bebSpeed", &Family15::bebSpeed);
}
