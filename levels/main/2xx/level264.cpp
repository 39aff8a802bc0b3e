/*
 * Waits for two conditions that may come true in either order: the hat swiped off, and no collider
 * left in the sun's trigger. Both events end in CheckWin, which starts the animation once both
 * hold. PlaySound, CreateFire and Win are not called from here; they are registered by name for
 * the animation to reach.
 */
#include "levels/main/2xx/level264.h"

#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/own_animator.h"

void Level264::Start() {
  // A count, not a flag, because colliders can overlap: with two inside, the first to leave brings
  // it to 1 and only the second to 0. Entering needs no check, as it can only raise the count.
  LevelDrops::OnEnter(sun, *this, "sun", [this](engine::Collider2D&) { ++sunTouches; });
  LevelDrops::OnExit(sun, *this, "sun", [this](engine::Collider2D&) {
    --sunTouches;
    CheckWin();
  });
  if (SwipeableItem* trig = SceneRefs::Need(hatTrig, *this, "hatTrig"))
    trig->onSwiped.addListener([this] { HatOff(); }, this);
}

void Level264::HatOff() {
  // A second swipe would replay the sound and restart the tweens.
  if (hatSwiped) return;
  PlayLevelClip(*this, hatSound);
  hatSwiped = true;
  if (SwipeableItem* trig = hatTrig.get()) trig->setEnabled(false);
  if (engine::GameObject* end = SceneRefs::Need(hatFinalPos, *this, "hatFinalPos")) {
    const engine::Vec3 to = end->transform().position();
    const engine::Vec3 angles = end->transform().localEulerAngles();
    for (engine::GameObject* part : SceneRefs::NeedAll(hat, *this, "hat")) {
      if (!part) continue;
      engine::Transform& t = part->transform();
      // All parts glide to the same x and y, but each keeps its own z, so their depth order stays
      // as it was.
      engine::tween::move(t, {to.x, to.y, t.position().z}, kHatSeconds).setTarget(part);
      engine::tween::rotate(t, angles, kHatSeconds).setTarget(part);
    }
  }
  // Checked at once, while the hat is still gliding, since the clouds may have been moved away
  // first.
  CheckWin();
}

void Level264::CheckWin() {
  if (!hatSwiped || sunTouches != 0) return;
  // Searches the whole context rather than the clouds field, so every draggable found stops and no
  // cloud can be pulled back over the sun.
  for (DraggableItem* cloud : context().findObjectsOfType<DraggableItem>()) cloud->Disable();
  OwnAnimator::Play(*this, "anim");
}

void Level264::PlaySound() { PlayLevelClip(*this, lightSound); }

void Level264::CreateFire() {
  // Looked up separately, so a missing fire doesn't keep the smoke from going out.
  if (engine::GameObject* f = SceneRefs::Need(fire, *this, "fire")) f->setActive(true);
  if (engine::GameObject* s = SceneRefs::Need(smoke, *this, "smoke")) s->setActive(false);
}

void Level264::Win() {
  PlayLevelClip(*this, laughSound);
  // Half as large again and upside down: the frown turns into a laugh.
  if (engine::GameObject* m = SceneRefs::Need(mouth, *this, "mouth")) m->transform().setLocalScale({1.5f, -1.5f, 1});
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level264(engine::TypeRegistry& r) {
  r.type<Level264>("Level264")
      .field("laughSound", &Level264::laughSound)
      .field("hatSound", &Level264::hatSound)
      .field("lightSound", &Level264::lightSound)
      .field("fire", &Level264::fire)
      .field("mouth", &Level264::mouth)
      .field("sun", &Level264::sun)
      .field("hatTrig", &Level264::hatTrig)
      .field("hat", &Level264::hat)
      .field("hatFinalPos", &Level264::hatFinalPos)
      .field("clouds", &Level264::clouds)
      .field("smoke", &Level264::smoke)
      .method("PlaySound", &Level264::PlaySound)
      .method("CreateFire", &Level264::CreateFire)
      .method("Win", &Level264::Win)
      .method("CheckWin", &Level264::CheckWin);
}
