/*
 * Leads the turtle through two steps, a press and then a swipe, while a repeating sound and the
 * trembling babies run in the background. Start sets both background loops going and hooks up the
 * two inputs. HeadTouched brings in the object that can be swiped, and Fly ends the loops and
 * starts the animation. The flag over and the shared tween id are how Fly reaches the loops.
 */
#include "levels/main/2xx/level285.h"

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/own_animator.h"

void Level285::Start() {
  HissLater();
  for (engine::GameObject* baby : SceneRefs::NeedAll(babies, *this, "babies")) {
    if (!baby) continue;
    // Endless there and back: with the defaults a baby moves 5 units in 0.5 s and returns in the
    // next 0.5 s, until Fly kills the tween by its id.
    engine::tween::anchorPosX(baby->transform(), shakeStr, shakeDur)
        .setRelative()
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setId(kBabyTween)
        .setTarget(baby);
  }
  if (ButtonExtended* big = SceneRefs::Need(turtleBig, *this, "turtleBig"))
    big->onPress().addListener([this] { HeadTouched(); }, this);
  if (SwipeableItem* shell = SceneRefs::Need(turtleBigSwipeable, *this, "turtleBigSwipeable"))
    shell->onSwiped.addListener([this] { Fly(); }, this);
}

// The hissing: every 5 s until the level is over.
void Level285::HissLater() {
  // A chain of single waits, the first sound coming after 5 s. The flag is read when a wait ends,
  // so one still pending when Fly runs stays silent and adds no further link.
  ExtensionMethods::WaitAndDo(this, kHissEvery, [this] {
    if (over) return;
    PlayLevelClip(*this, snakeSound);
    HissLater();
  });
}

void Level285::HeadTouched() {
  PlayLevelClip(*this, headTouchSound);
  SwipeableItem* shell = SceneRefs::Need(turtleBigSwipeable, *this, "turtleBigSwipeable");
  // Without both objects the turtle stays as it is, though the sound has played.
  if (ButtonExtended* big = turtleBig.get(); big && shell)
    ExtensionMethods::ReplaceWith(big->gameObject(), shell->gameObject());
}

void Level285::Fly() {
  // Off first, so that another swipe does not restart the flight.
  if (SwipeableItem* shell = turtleBigSwipeable.get()) shell->setEnabled(false);
  OwnAnimator::Play(*this, "anim");
  PlayLevelClip(*this, flySound);
  over = true;
  engine::tween::TweenSystem::of(context()).kill(kBabyTween);
}

// Fly does not win by itself. The win comes through this method, which is registered by name below
// so that it can be called from outside the code.
void Level285::Win() { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); }

void register_level285(engine::TypeRegistry& r) {
  r.type<Level285>("Level285")
      .field("snakeSound", &Level285::snakeSound)
      .field("headTouchSound", &Level285::headTouchSound)
      .field("flySound", &Level285::flySound)
      .field("turtleBig", &Level285::turtleBig)
      .field("turtleBigSwipeable", &Level285::turtleBigSwipeable)
      .field("babies", &Level285::babies)
      .field("shakeDur", &Level285::shakeDur)
      .field("shakeStr", &Level285::shakeStr)
      .field("shakeVib", &Level285::shakeVib)
      .method("Win", &Level285::Win);
}
