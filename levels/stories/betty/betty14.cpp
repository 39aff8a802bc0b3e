/*
 * Joins two puzzles in sequence: angering both goats, then carrying Betty off. Update measures
 * each goat against its grass through Grazing, and the second to turn angry enables the animator
 * on this level's own object. That animation calls back into PlayCollideAudio and AnimEnd by name,
 * and the horn's trigger calls Tossed. Tossed swaps Betty's figure and, after a delay, sends the
 * helicopter off and wins.
 */
#include "levels/stories/betty/betty14.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;

void Betty14::Start() {
  context().scheduler().start(this, P());
  // Up and down take half a second each, so one bounce lasts a second, the same as the gap between
  // the jump sounds in P.
  if (engine::GameObject* b = SceneRefs::Need(betty1, *this, "betty1"))
    engine::tween::anchorPosY(b->transform(), 20, 0.5f).setRelative().setLoops(-1, LoopType::Yoyo);
  // The helicopter is its own tween id, so Tossed can end the hover without touching Betty's
  // bounce.
  if (engine::GameObject* c = SceneRefs::Need(copter, *this, "copter"))
    engine::tween::anchorPosY(c->transform(), 35, 1)
        .setRelative()
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo)
        .setId(c);
  if (TriggerEmitter* horn = SceneRefs::Need(boynuz, *this, "boynuz"))
    horn->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Tossed(c); }, this);
}

// Plays the sound at about 0, 1 and 2 seconds, then ends; the bounce itself goes on silently.
engine::Routine Betty14::P() {
  for (int i = 0; i < 3; ++i) {
    if (i > 0) co_await engine::WaitSeconds{1};
    StorySound::Play(*this, jumpAudio);
  }
}

// The goats are checked one after the other. If both lose their grass in the same frame, the first
// call sees one angry goat and the second sees two, so a single charge is scheduled.
void Betty14::Update() {
  Grazing(goat1.get(), ot1.get(), goat1Audio, goat2.get());
  Grazing(goat2.get(), ot2.get(), goat2Audio, goat1.get());
}

void Betty14::Grazing(engine::Image* goat, engine::GameObject* grass, const engine::AudioClipRef& bleat,
                      engine::Image* other) {
  // The angry sprite doubles as the state: a goat wearing it is skipped, so its sounds play once
  // and it does not calm down if the grass comes back.
  if (!goat || !grass || goat->sprite() == goatAngry.name) return;
  const engine::Vec2 d = goat->transform().anchoredPosition() - grass->transform().anchoredPosition();
  // The distance must exceed minDist. With 50, an offset of (30, 40) is exactly 50 and changes
  // nothing, while (40, 40), about 56.6, angers the goat.
  if (!(std::hypot(d.x, d.y) > minDist)) return;
  StorySound::Play(*this, otAudio);
  StorySound::Play(*this, bleat, 0.2f);
  goat->setSprite(goatAngry.name);
  // The second goat to turn angry starts the charge, once.
  if (other && other->sprite() == goatAngry.name)
    ExtensionMethods::WaitAndDo(this, kChargeAfter, [this] {
      // The animator belongs to this level's object, and AnimEnd turns it off again when the
      // charge is over.
      if (auto* charge = getComponent<engine::Animator>()) charge->setEnabled(true);
    });
}

void Betty14::PlayCollideAudio() { StorySound::Play(*this, collideAudio); }

void Betty14::AnimEnd() {
  if (auto* charge = getComponent<engine::Animator>()) charge->setEnabled(false);
}

void Betty14::Tossed(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "betty1")) return;
  StorySound::Play(*this, hornAudio);
  if (betty1 && betty2) ExtensionMethods::ReplaceWith(*betty1, *betty2);
  // The horn is hidden once it has struck, so it cannot toss her twice.
  if (TriggerEmitter* horn = boynuz.get()) horn->gameObject().setActive(false);
  AudioManager::PlaySnap();
  ExtensionMethods::WaitAndDo(this, kFlyAfter, [this] {
    engine::GameObject* c = copter.get();
    engine::GameObject* to = SceneRefs::Need(copterTarge, *this, "copterTarge");
    if (!c || !to) return;
    // The hover and the flight both drive the anchored position, so the hover is ended first.
    engine::tween::TweenSystem::of(context()).kill(c);
    StorySound::Play(*this, copterAudio);
    engine::Transform& t = c->transform();
    const engine::Vec3 s = t.localScale();
    // Mirrors the helicopter at once. The scale tween also ends at a negative x, so from (0.5,
    // 0.5, 1) it grows from -0.5 to -1 without flattening through zero.
    t.setLocalScale({-s.x, s.y, s.z});
    engine::tween::anchorPos(t, to->transform().anchoredPosition(), kFlight);
    engine::tween::scale(t, engine::Vec3{-1, 1, 1}, kFlight);
    Win(nullptr, kWinAfter);
  });
}

// The two methods are registered by name besides the fields, so the animation can call them.
void register_betty14(engine::TypeRegistry& r) {
  r.type<Betty14>("Betty14")
      .base<LevelBase>()
      .field("copterAudio", &Betty14::copterAudio)
      .field("hornAudio", &Betty14::hornAudio)
      .field("collideAudio", &Betty14::collideAudio)
      .field("goat1Audio", &Betty14::goat1Audio)
      .field("goat2Audio", &Betty14::goat2Audio)
      .field("otAudio", &Betty14::otAudio)
      .field("jumpAudio", &Betty14::jumpAudio)
      .field("goat1", &Betty14::goat1)
      .field("goat2", &Betty14::goat2)
      .field("goatAngry", &Betty14::goatAngry)
      .field("ot1", &Betty14::ot1)
      .field("ot2", &Betty14::ot2)
      .field("minDist", &Betty14::minDist)
      .field("boynuz", &Betty14::boynuz)
      .field("betty1", &Betty14::betty1)
      .field("betty2", &Betty14::betty2)
      .field("copter", &Betty14::copter)
      .field("copterTarge", &Betty14::copterTarge)
      .method("PlayCollideAudio", &Betty14::PlayCollideAudio)
      .method("AnimEnd", &Betty14::AnimEnd);
}
