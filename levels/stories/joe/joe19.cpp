/*
 * Walks a row of skeletons towards Joe until the player turns the phone and sets a car going.
 * Update polls the orientation, starts the car once and moves the skeletons still listed. The
 * car's trigger passes each collider it meets to KnockedAway, which takes that skeleton off the
 * list and throws it aside. The carMoved flag both keeps the start from repeating and switches off
 * the loss.
 */
#include "levels/stories/joe/joe19.h"

#include <algorithm>

#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Joe19::Start() {
  if (TriggerEmitter* c = SceneRefs::Need(car, *this, "car"))
    c->OnTriggerEnter2d.addListener([this](engine::Collider2D& s) { KnockedAway(s); }, this);
}

void Joe19::Update() {
  if (over) return;
  // The turn is tested before the skeletons move, so turning the phone in the very frame in which
  // one would reach Joe still saves him.
  if (GameManager::orientation() == kLandscapeRight && !carMoved) {
    carMoved = true;
    if (auto* engineSound = gameObject().getComponent<engine::AudioSource>()) engineSound->play();
    if (TriggerEmitter* c = car.get()) {
      // The collider is switched on only now, so that skeletons are not knocked away by the car
      // while it is parked.
      if (auto* body = c->gameObject().getComponent<engine::Collider2D>()) body->setEnabled(true);
      engine::tween::anchorPosX(c->transform(), kDriveTo, carSpeed).setSpeedBased();
    }
    GameManager::WinGame(transform(), kWinAfter);
  }
  engine::GameObject* j = joe.get();
  const float step = skelSpeed * context().time().deltaTime;
  // KnockedAway erases from this same list, so nothing in this loop may call it: the erase would
  // invalidate the loop's iterators.
  for (auto& h : skeletons) {
    engine::GameObject* s = h.get();
    if (!s) continue;
    engine::Transform& t = s->transform();
    t.setAnchoredPosition(t.anchoredPosition() - engine::Vec2{step, 0});
    // Once the car drives, a skeleton at Joe no longer matters.
    if (!carMoved && j && t.anchoredPosition().x <= j->transform().anchoredPosition().x) {
      over = true;
      Res();
      return;
    }
  }
}

void Joe19::KnockedAway(engine::Collider2D& skeleton) {
  // With its collider off, the skeleton is not struck again while it flies.
  skeleton.setEnabled(false);
  engine::GameObject& s = skeleton.gameObject();
  if (auto* image = s.getComponent<engine::Image>()) {
    image->setSprite(skelDead.name);
    image->setNativeSize();
  }
  if (TriggerEmitter* c = car.get()) {
    // Gives a throw of fixed length straight away from the car: an offset of (30, 40) becomes
    // (0.6, 0.8), and then (120, 160) at the default distance of 200.
    const engine::Vec3 away = (s.transform().position() - c->transform().position()).normalized() * skelThrowDist;
    engine::tween::anchorPos(s.transform(), {away.x, away.y}, kThrowSeconds).setRelative();
  }
  // Off the list, the skeleton is no longer walked by Update, which would fight with the throw.
  std::erase_if(skeletons, [&](const auto& h) { return h.get() == &s; });
  // The sound is played for the first skeleton struck and not for those after it.
  if (audioPlayed) return;
  audioPlayed = true;
  StorySound::Play(*this, skeletonAudio);
}

void Joe19::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_joe19(engine::TypeRegistry& r) {
  r.type<Joe19>("Joe19")
      .field("skeletonAudio", &Joe19::skeletonAudio)
      .field("audioPlayed", &Joe19::audioPlayed)
      .field("skeletons", &Joe19::skeletons)
      .field("joe", &Joe19::joe)
      .field("skelDead", &Joe19::skelDead)
      .field("skelSpeed", &Joe19::skelSpeed)
      .field("car", &Joe19::car)
      .field("carSpeed", &Joe19::carSpeed)
      .field("skelThrowDist", &Joe19::skelThrowDist)
      .field("over", &Joe19::over)
      .field("carMoved", &Joe19::carMoved)
      .field("resetted", &Joe19::resetted);
}
