/*
 * Waits for two independent actions, opening the window and lifting the cloche, and starts the
 * fly's animation when the later one has finished. OpenWindow and LiftCloche each raise their own
 * flag after a delay and then look at the other's flag, so the order of the player's actions
 * doesn't matter. From there the animation drives the rest through PlayEatSound and Win.
 */
#include "levels/main/2xx/level246.h"

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/own_animator.h"

void Level246::Start() {
  if (ButtonExtended* w = SceneRefs::Need(window, *this, "window"))
    w->onPress().addListener([this] { OpenWindow(); }, this);
  if (SwipeableItem* c = SceneRefs::Need(cloche, *this, "cloche"))
    c->onSwiped.addListener([this] { LiftCloche(); }, this);
}

void Level246::OpenWindow() {
  ButtonExtended* w = window.get();
  if (!w) return;
  PlayLevelClip(*this, openWindowSound);
  // One tap is enough; a second would start another wait and could start the fly twice.
  w->interactable = false;
  if (auto* image = w->gameObject().getComponent<engine::Image>()) image->setSprite(windowOpen.name);
  // The flag rises half a second after the tap, not with it. Window tapped at 0 s and cloche
  // swiped at 0.2 s: the window is done at 0.5 s, the cloche at 1.2 s, and the cloche's callback
  // starts the fly.
  ExtensionMethods::WaitAndDo(this, kWindowSeconds, [this] {
    isWindowOpen = true;
    if (isClocheOpen) StartFly();
  });
}

void Level246::LiftCloche() {
  SwipeableItem* c = cloche.get();
  if (!c) return;
  PlayLevelClip(*this, clocheSound);
  engine::Transform& t = c->transform();
  if (engine::GameObject* end = SceneRefs::Need(clocheEndPos, *this, "clocheEndPos")) {
    engine::Vec3 to = end->transform().position();
    // Only x and y come from the end marker; the cloche keeps its own z and so its depth.
    engine::tween::move(t, {to.x, to.y, t.position().z}, kClocheSeconds).setTarget(&c->gameObject());
  }
  // Stops further swipes while the cloche is moving and after it has been lifted.
  c->setEnabled(false);
  // The flag hangs on the rotation and not on the move, because the move is skipped when
  // clocheEndPos is missing.
  engine::tween::rotate(t, {0, 0, kClocheAngle}, kClocheSeconds)
      .setTarget(&c->gameObject())
      .onComplete([this] {
        isClocheOpen = true;
        if (isWindowOpen) StartFly();
      });
}

void Level246::StartFly() {
  OwnAnimator::Play(*this, "anim");
  PlayLevelClip(*this, flySound);
}

void Level246::PlayEatSound() { PlayLevelClip(*this, eatSound); }
void Level246::Win() { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); }

void register_level246(engine::TypeRegistry& r) {
  // The two methods are registered by name because the animation calls them.
  r.type<Level246>("Level246")
      .field("clocheSound", &Level246::clocheSound)
      .field("openWindowSound", &Level246::openWindowSound)
      .field("flySound", &Level246::flySound)
      .field("eatSound", &Level246::eatSound)
      .field("window", &Level246::window)
      .field("windowOpen", &Level246::windowOpen)
      .field("cloche", &Level246::cloche)
      .field("clocheEndPos", &Level246::clocheEndPos)
      .method("PlayEatSound", &Level246::PlayEatSound)
      .method("Win", &Level246::Win);
}
