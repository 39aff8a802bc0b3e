/*
 * Wins once two independent things hold: the enemy is tied and the snake is away from the stone.
 * Tie and SnakeOut each record their own half, the first by showing sarm2 and the second by
 * clearing isTouching, then look at the other half, so whichever comes last calls Won.
 */
#include "levels/stories/smith_joe/smith_joe3.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe3::Start() {
  if (TriggerEmitter* e = SceneRefs::Need(enemy1, *this, "enemy1"))
    e->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Tie(other); }, this);
  if (TriggerEmitter* s = SceneRefs::Need(stone, *this, "stone")) {
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          // A snake that goes back under the stone undoes its half, and tying the enemy then does
          // not win until it leaves again.
          if (StoryNames::Is(other, "snake")) isTouching = true;
        },
        this);
    s->OnTriggerExit2d.addListener([this](engine::Collider2D& other) { SnakeOut(other); }, this);
  }
}

void SmithJoe3::Tie(engine::Collider2D& other) {
  TriggerEmitter* e = enemy1.get();
  engine::GameObject* tied = SceneRefs::Need(sarm2, *this, "sarm2");
  if (over || !e || !tied || !StoryNames::Is(other, "sarm1")) return;
  // The loose enemy and the vine that touched it give way to the single tied figure, whose active
  // state SnakeOut reads later.
  e->gameObject().setActive(false);
  other.gameObject().setActive(false);
  tied->setActive(true);
  AudioManager::PlaySnap();
  if (!isTouching) Won();
}

void SmithJoe3::SnakeOut(engine::Collider2D& other) {
  if (over || !StoryNames::Is(other, "snake")) return;
  // Cleared before the routine starts, because HissPlay reads it ahead of its first wait.
  isTouching = false;
  // The handle keeps a snake that leaves several times from starting a second hiss loop.
  if (!c) c = context().scheduler().start(this, HissPlay());
  if (engine::GameObject* tied = sarm2.get(); tied && tied->activeSelf()) Won();
}

void SmithJoe3::Won() {
  for (const auto& f : face1)
    if (engine::GameObject* o = f.get()) o->setActive(false);
  for (const auto& f : face2)
    if (engine::GameObject* o = f.get()) o->setActive(true);
  Win();
  over = true;
}

// Looks every 10 seconds and stays silent while the snake is under the stone; the loop has no end
// of its own.
engine::Routine SmithJoe3::HissPlay() {
  for (;;) {
    if (!isTouching) StorySound::Play(*this, snakeAudio);
    co_await engine::WaitSeconds{10};
  }
}

void register_smith_joe3(engine::TypeRegistry& r) {
  r.type<SmithJoe3>("SmithJoe3")
      .base<LevelBase>()
      .field("snakeAudio", &SmithJoe3::snakeAudio)
      .field("enemy1", &SmithJoe3::enemy1)
      .field("sarm2", &SmithJoe3::sarm2)
      .field("stone", &SmithJoe3::stone)
      .field("isTouching", &SmithJoe3::isTouching)
      .field("face1", &SmithJoe3::face1)
      .field("face2", &SmithJoe3::face2);
}
