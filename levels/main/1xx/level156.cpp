/*
 * Runs a shuffle-and-pick round that repeats until the clown has been tapped. Init locks the
 * buttons and plays the shuffle, AnimDone unlocks them, and a cup press lifts the cup and hands
 * over to Lifted, which either wins or shows the wrong mark and calls Init again. buruned decides
 * how both CupPressed and Lifted behave, and count holds the lifts since the last shuffle.
 */
#include "levels/main/1xx/level156.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

constexpr float kLiftY = 13;
constexpr float kLiftSeconds = 0.5f;
constexpr float kAfterLift = 0.5f;
constexpr float kWinDelay = 0.5f;
constexpr int kCups = 3;

}  // namespace

void Level156::Start() {
  // Taken before Init, which plays the shuffle on it.
  anim = getComponent<engine::Animator>();
  Init();
  for (const auto& h : bardaks)
    if (ButtonExtended* cup = SceneRefs::Need(h, *this, "bardaks"))
      cup->onPress().addListener([this, cup] { CupPressed(*cup); }, this);
  if (ButtonExtended* clown = SceneRefs::Need(palyacoBtn, *this, "palyacoBtn"))
    clown->onPress().addListener([this] { ClownPressed(); }, this);
}

void Level156::SetInteractable(bool on) {
  for (const auto& h : bardaks)
    if (ButtonExtended* cup = h.get()) cup->interactable = on;
  if (ButtonExtended* clown = palyacoBtn.get()) clown->interactable = on;
}

// A new shuffle; the cups come back down with it.
void Level156::Init() {
  // Locked until AnimDone, so no cup can be lifted while the shuffle is running.
  SetInteractable(false);
  if (engine::Animator* a = SceneRefs::Need(anim, *this, "anim")) {
    // CupPressed switches the animator off, so a repeated shuffle has to switch it on again first.
    a->setEnabled(true);
    a->play("anim");
  }
  count = 0;
}

void Level156::AnimDone() { SetInteractable(true); }

void Level156::ClownPressed() {
  if (buruned) return;
  if (engine::Image* clown = SceneRefs::Need(paly, *this, "paly")) clown->setSprite(paly2.name);
  PlayLevelClip(*this, palyacoSound);
  buruned = true;
}

void Level156::CupPressed(ButtonExtended& cup) {
  // The clown is locked from the first lift on, so a tap on it cannot turn a wrong lift into a
  // right one before Lifted reads buruned.
  if (ButtonExtended* clown = palyacoBtn.get()) clown->interactable = false;
  ++count;
  // After the clown's tap only the lifted cup is locked: the others stay open, and no cup is
  // counted twice. Before it, one lift decides the round, so every cup is locked.
  if (buruned) {
    cup.interactable = false;
  } else {
    for (const auto& h : bardaks)
      if (ButtonExtended* other = h.get()) other->interactable = false;
  }
  if (engine::Animator* a = anim.get()) a->setEnabled(false);
  PlayLevelClip(*this, bardakSound);
  engine::tween::anchorPosY(cup.transform(), kLiftY, kLiftSeconds).onComplete([this] {
    ExtensionMethods::WaitAndDo(this, kAfterLift, [this] { Lifted(); });
  });
}

// Runs 1 s after each press: 0.5 s of lift and 0.5 s of pause. With presses at 0, 0.2 and 0.4 s,
// the first call at 1.0 s already sees count 3 and sets over, and the calls at 1.2 and 1.4 s
// return on it.
void Level156::Lifted() {
  if (buruned) {
    if (count < kCups || over) return;
    over = true;
    ExtensionMethods::WaitAndDo(
        this, kWinDelay, [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
    return;
  }
  // The next shuffle waits until the wrong mark is destroyed; if none could be shown, it starts at
  // once.
  if (AutoDestroySelf* shown = LevelEffects::ShowInside(LevelEffects::wrongPrefab(), gameObject()))
    shown->OnDestroyed([this] { Init(); });
  else
    Init();
}

void register_level156(engine::TypeRegistry& r) {
  r.type<Level156>("Level156")
      .field("bardakSound", &Level156::bardakSound)
      .field("palyacoSound", &Level156::palyacoSound)
      .field("paly", &Level156::paly)
      .field("paly2", &Level156::paly2)
      .field("palyacoBtn", &Level156::palyacoBtn)
      .field("bardaks", &Level156::bardaks)
      .field("anim", &Level156::anim)
      .field("buruned", &Level156::buruned)
      .field("count", &Level156::count)
      .field("over", &Level156::over)
      .method("AnimDone", &Level156::AnimDone);
}
