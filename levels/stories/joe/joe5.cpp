/*
 * Lets the player shoot again and again until the barrel is in the way. The button calls Shoot,
 * which flies the arrow to its target and back to its starting place; the barrel's own trigger
 * keeps isBarrelTouching up to date. If the arrow leaves the barrel's collider while that flag is
 * set, Explode ends the level, and over then blocks further shots.
 */
#include "levels/stories/joe/joe5.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe5::Start() {
  if (TriggerEmitter* a = SceneRefs::Need(arrow, *this, "arrow")) {
    arrowPos = a->transform().anchoredPosition();
    // The blast waits for the arrow to leave the barrel's collider, not to enter it, so the arrow
    // is seen to pass into the barrel first. A barrel lying outside "barrelTrig" is flown through
    // without effect.
    a->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (!over && isBarrelTouching && StoryNames::Is(c, "barrel")) Explode();
        },
        this);
  }
  if (ButtonExtended* b = SceneRefs::Need(joeButton, *this, "joeButton"))
    b->onPress().addListener([this] { Shoot(); }, this);
  if (TriggerEmitter* b = SceneRefs::Need(barrel, *this, "barrel")) {
    // Follows the barrel both ways, so dragging it out of the spot again disarms it.
    b->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "barrelTrig")) isBarrelTouching = true;
        },
        this);
    b->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "barrelTrig")) isBarrelTouching = false;
        },
        this);
  }
}

void Joe5::Shoot() {
  TriggerEmitter* a = arrow.get();
  engine::GameObject* to = SceneRefs::Need(arrowTarget, *this, "arrowTarget");
  // One arrow at a time: while the last flight is active, a press does nothing.
  if (over || t.isActive() || !a || !to) return;
  StorySound::Play(*this, arrowAudio);
  a->transform().setAnchoredPosition(arrowPos);
  // The arrow is the tween's id, by which Explode can stop the flight. Reaching the end means the
  // barrel did not blow up, so the arrow goes back for another try.
  t = engine::tween::move(a->transform(), to->transform().position(), kFlightSeconds).setId(a).onComplete([this] {
    StorySound::Play(*this, arrowHitAudio);
    if (TriggerEmitter* back = arrow.get()) back->transform().setAnchoredPosition(arrowPos);
  });
}

void Joe5::Explode() {
  // Set first, so that an exit contact caused by hiding the arrow below can't start a second
  // blast.
  over = true;
  if (TriggerEmitter* a = arrow.get()) {
    // Ends the flight before it reaches the wall, where it would play the hit sound and put the
    // arrow back.
    engine::tween::TweenSystem::of(context()).kill(a);
    a->gameObject().setActive(false);
  }
  if (TriggerEmitter* b = barrel.get())
    if (auto* drag = b->gameObject().getComponent<DraggableItem>()) drag->Disable();
  if (engine::GameObject* blast = SceneRefs::Need(exp, *this, "exp")) blast->setActive(true);
  StorySound::Play(*this, explodeAudioClip);
  if (engine::Image* w = SceneRefs::Need(wall, *this, "wall")) w->setSprite(wallDest.name);
  StorySound::Play(*this, vampireFallAudio, kFallSoundAfter);
  // The animator is off until now, so switching it on is what starts the fall; its sound follows
  // 0.2 seconds after the blast.
  if (engine::Animator* fall = SceneRefs::Need(vampire, *this, "vampire")) fall->setEnabled(true);
  if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joeHappy.name);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_joe5(engine::TypeRegistry& r) {
  // The tween t is left out, as it exists only while a shot is in flight.
  r.type<Joe5>("Joe5")
      .field("arrowAudio", &Joe5::arrowAudio)
      .field("arrowHitAudio", &Joe5::arrowHitAudio)
      .field("explodeAudioClip", &Joe5::explodeAudioClip)
      .field("vampireFallAudio", &Joe5::vampireFallAudio)
      .field("joeButton", &Joe5::joeButton)
      .field("arrow", &Joe5::arrow)
      .field("arrowTarget", &Joe5::arrowTarget)
      .field("barrel", &Joe5::barrel)
      .field("exp", &Joe5::exp)
      .field("wall", &Joe5::wall)
      .field("wallDest", &Joe5::wallDest)
      .field("vampire", &Joe5::vampire)
      .field("joeFace", &Joe5::joeFace)
      .field("joeHappy", &Joe5::joeHappy)
      .field("arrowPos", &Joe5::arrowPos)
      .field("isBarrelTouching", &Joe5::isBarrelTouching)
      .field("over", &Joe5::over);
}
