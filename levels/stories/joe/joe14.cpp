/*
 * A race between a clock in Update and an arrow that reports what it touches to Hit. Whichever
 * gets there first sets over, and that flag shuts out the other side: the third heart stops the
 * clock, and the clock running out stops shots and wins. A shot does not pause the clock.
 */
#include "levels/stories/joe/joe14.h"

#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe14::Start() {
  if (engine::GameObject* a = SceneRefs::Need(arrow, *this, "arrow"))
    if (auto* trigger = a->getComponent<TriggerEmitter>())
      trigger->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Hit(c); }, this);
  if (engine::Button* b = SceneRefs::Need(btn, *this, "btn")) b->onClick().addListener([this] { Shoot(); }, this);
}

void Joe14::Update() {
  if (over) return;
  // Runs on while the arrow flies: with the defaults, a shot at 2.5 s has about 250 units left to
  // pass the third heart.
  timer += context().time().deltaTime;
  if (timer < waitTime) return;
  over = true;
  engine::GameObject* w = wolf.get();
  engine::GameObject* j = joe.get();
  if (!w || !j) {
    // With nobody to attack or nobody attacking, the level reloads at once, without the lunge.
    Res();
    return;
  }
  engine::tween::move(w->transform(), j->transform().position(), kAttackSeconds).onComplete([this] { Res(); });
}

void Joe14::Shoot() {
  engine::Button* b = btn.get();
  engine::GameObject* a = arrow.get();
  if (over || !b || !a) return;
  StorySound::Play(*this, arrowReleaseAudio);
  // Not switched on again, which makes it a single shot.
  b->setInteractable(false);
  // Off the moving crossbow, the arrow flies on straight from where it was.
  a->transform().setParent(&transform(), true);
  engine::tween::anchorPosX(a->transform(), kFlyTo, arrowSpeed).setSpeedBased();
}

void Joe14::Hit(engine::Collider2D& c) {
  if (StoryNames::Is(c, "heart")) {
    StorySound::Play(*this, hitAudio);
    engine::tween::scale(c.transform(), 0, 0.25f);
    // The count rises even after the time is up, but the third heart then no longer wins.
    if (++count != kHearts || over) return;
    // Set before the fade, so the wolf can't attack during its 0.75 s.
    over = true;
    engine::Image* w = wolf ? wolf->getComponent<engine::Image>() : nullptr;
    if (!w) {
      // Without an image there is nothing to fade, so the win comes directly.
      GameManager::WinGame(transform(), kWinAfter);
      return;
    }
    engine::tween::color(*w, engine::Color{1, 1, 1, 0}, kFadeSeconds).onComplete([this] {
      if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joeHappy.name);
      GameManager::WinGame(transform(), kWinAfter);
    });
  } else if (StoryNames::Is(c, "wolf") && !over) {
    // Leaves over unset: the arrow is gone and the button off, so the clock runs out and Update
    // brings the attack and the reload. The test for over lets the arrow pass through a wolf
    // already fading after the third heart.
    StorySound::Play(*this, hitAudio);
    if (engine::GameObject* a = arrow.get()) a->setActive(false);
    if (engine::Image* h = heart.get()) h->setColor(engine::Color{0, 0, 0, 1});
  }
}

// Reached from Update alone, after over is set, so one run gets here at most once.
void Joe14::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_joe14(engine::TypeRegistry& r) {
  r.type<Joe14>("Joe14")
      .field("arrowReleaseAudio", &Joe14::arrowReleaseAudio)
      .field("hitAudio", &Joe14::hitAudio)
      .field("joeFace", &Joe14::joeFace)
      .field("joeHappy", &Joe14::joeHappy)
      .field("heart", &Joe14::heart)
      .field("btn", &Joe14::btn)
      .field("arrow", &Joe14::arrow)
      .field("wolf", &Joe14::wolf)
      .field("joe", &Joe14::joe)
      .field("arrowSpeed", &Joe14::arrowSpeed)
      .field("waitTime", &Joe14::waitTime)
      .field("timer", &Joe14::timer)
      .field("count", &Joe14::count)
      .field("over", &Joe14::over)
      .field("resetted", &Joe14::resetted);
}
