/*
 * Plays one chain of steps from a swipe to the win, each started by the end of the one before.
 * Start hooks the horn's swipe options to Swiped, which swells the horn; when that tween
 * completes, WakeUp swaps the sleeper for the waking man and makes him jump, and the end of the
 * jump calls the win.
 */
#include "levels/main/2xx/level293.h"

#include "core/components/swipeable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level293::Start() {
  SwipeableItem* h = SceneRefs::Need(horn, *this, "horn");
  if (!h) return;
  if (h->swipeOptions.size() < 2) engine::logError("{}: the horn needs two swipe options", name());
  // The second bound lets a horn with only one option still work with that one.
  for (std::size_t i = 0; i < 2 && i < h->swipeOptions.size(); ++i)
    h->swipeOptions[i].onSwiped.addListener([this] { Swiped(); }, this);
}

void Level293::Swiped() {
  SwipeableItem* h = horn.get();
  if (over || !h) return;
  // Set before the tween starts, so a swipe during the swell (2 loops of 0.5 s, 1 s in all) cannot
  // start a second chain.
  over = true;
  PlayLevelClip(*this, dudukSound);
  // Out and back: the horn swells as it blows.
  engine::tween::scaleY(h->transform(), kBlowScale, kBlowSeconds)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .setTarget(&h->gameObject())
      .onComplete([this] { WakeUp(); });
}

void Level293::WakeUp() {
  PlayLevelClip(*this, jumpSound);
  engine::GameObject* asleep = SceneRefs::Need(guySleeping, *this, "guySleeping");
  engine::GameObject* awake = SceneRefs::Need(guyAwake, *this, "guyAwake");
  if (!asleep || !awake) return;
  ExtensionMethods::ReplaceWith(*asleep, *awake);
  // The jump is relative to where he stands: from an anchored y of -100 he ends at 150.
  engine::tween::anchorPosY(awake->transform(), kJumpBy, kJumpSeconds)
      .setRelative()
      .setTarget(awake)
      .onComplete([this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void register_level293(engine::TypeRegistry& r) {
  r.type<Level293>("Level293")
      .field("dudukSound", &Level293::dudukSound)
      .field("jumpSound", &Level293::jumpSound)
      .field("horn", &Level293::horn)
      .field("guySleeping", &Level293::guySleeping)
      .field("guyAwake", &Level293::guyAwake)
      .method("Swiped", &Level293::Swiped);
}
