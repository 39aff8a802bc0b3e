/*
 * Runs a race that the hare wins unless the rocket is fired first. Start records the starting
 * places and calls Go, which resets through Res and starts both runners' tweens. If the hare's
 * tween completes, HareArrived locks the controls, shows the wrong effect and calls Go again, so
 * the race repeats. ShellSwiped frees the shell, and Fire breaks the loop by killing the hare's
 * tween before it can complete. The rocket's interactable flag doubles as the sign that a race is
 * still open.
 */
#include "levels/main/1xx/level185.h"

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level185::Start() {
  engine::GameObject* shellObject = nullptr;
  if (SwipeableItem* s = SceneRefs::Need(shell, *this, "shell")) shellObject = &s->gameObject();
  // The order hare, tortoise, shell is that of pos and must match the objects array in Res, which
  // pairs them by index.
  engine::GameObject* starts[] = {SceneRefs::Need(rabbit, *this, "rabbit"), SceneRefs::Need(kap, *this, "kap"),
                                  shellObject};
  // The places have to be read before Go below, because Res moves the objects to whatever pos
  // holds. A missing object keeps a zero entry so that the others stay at their index.
  pos.assign(3, {});
  for (int i = 0; i < 3; ++i)
    if (starts[i]) pos[i] = starts[i]->transform().position().xy();
  if (SwipeableItem* s = shell.get()) s->onSwiped.addListener([this] { ShellSwiped(); }, this);
  if (ButtonExtended* rocket = SceneRefs::Need(rocketBtn, *this, "rocketBtn"))
    rocket->onPress().addListener([this] { Fire(); }, this);
  // The results are dropped: these calls only check the two targets at the start, since Go fetches
  // them with get and silently skips a runner without one.
  SceneRefs::Need(rabbitTarget, *this, "rabbitTarget");
  SceneRefs::Need(kapTarget, *this, "kapTarget");
  Go();
}

void Level185::Go() {
  Res();
  engine::GameObject* hare = rabbit.get();
  engine::GameObject* hareEnd = rabbitTarget.get();
  // The hare's object is the tween's id, by which Res and Fire can kill the run without keeping a
  // handle to it.
  if (hare && hareEnd)
    engine::tween::moveX(hare->transform(), hareEnd->transform().position().x, rabbitDur)
        .setEase(engine::tween::Ease::Linear)
        .setId(hare)
        .onComplete([this] { HareArrived(); });
  engine::GameObject* tortoise = kap.get();
  engine::GameObject* tortoiseEnd = kapTarget.get();
  // Linear like the hare's run, so progress compares directly: with durations of 2 and 4 the
  // tortoise is halfway to its target when the hare arrives.
  if (tortoise && tortoiseEnd)
    engine::tween::moveX(tortoise->transform(), tortoiseEnd->transform().position().x, kapDur)
        .setEase(engine::tween::Ease::Linear)
        .setId(tortoise);
}

void Level185::Res() {
  auto& tweens = engine::tween::TweenSystem::of(context());
  engine::GameObject* hare = rabbit.get();
  engine::GameObject* tortoise = kap.get();
  // Killed before the objects are put back, as a tween still running would carry them off the
  // start line again. After a lost race the tortoise may well be running still, since HareArrived
  // does not stop it.
  if (hare) tweens.kill(hare);
  if (tortoise) tweens.kill(tortoise);
  SwipeableItem* s = shell.get();
  engine::GameObject* objects[] = {hare, tortoise, s ? &s->gameObject() : nullptr};
  for (std::size_t i = 0; i < 3 && i < pos.size(); ++i)
    if (objects[i]) LevelDrops::PutAt(objects[i]->transform(), pos[i]);
  // Puts the shell back on the tortoise: LateUpdate follows again, and the shell can be swiped
  // again.
  isShellOut = false;
  SetShellHits(true);
  if (ButtonExtended* rocket = rocketBtn.get()) rocket->interactable = true;
}

void Level185::LateUpdate() {
  // While on, the shell copies the tortoise's world x and keeps its own y and z. Once swiped off
  // it stays at the x it had, and the tween in ShellSwiped lifts it.
  if (isShellOut) return;
  SwipeableItem* s = shell.get();
  engine::GameObject* tortoise = kap.get();
  if (!s || !tortoise) return;
  engine::Transform& t = s->transform();
  engine::Vec3 p = t.position();
  t.setPosition({tortoise->transform().position().x, p.y, p.z});
}

void Level185::SetShellHits(bool on) {
  SwipeableItem* s = shell.get();
  // A raycast target catches the pointer. Turning it off ends further swipes and lets presses
  // through to the rocket button underneath; turning it on covers the button again.
  if (auto* image = s ? s->getComponent<engine::Image>() : nullptr) image->setRaycastTarget(on);
}

void Level185::ShellSwiped() {
  // A swipe begun before the race was lost (or after the rocket fired) ends
  // with the rocket put out of reach: it no longer counts.
  ButtonExtended* rocket = rocketBtn.get();
  if (isShellOut || !rocket || !rocket->interactable) return;
  PlayLevelClip(*this, slideSound);
  SetShellHits(false);
  // Relative, so the shell rises 150 from its present height and does not go to a height of 150.
  if (SwipeableItem* s = shell.get())
    engine::tween::anchorPosY(s->transform(), kShellLift, kShellSeconds).setRelative().setId(&s->gameObject());
  isShellOut = true;
  rocket->interactable = true;
}

void Level185::HareArrived() {
  // Both controls are locked while the wrong effect is shown, or the player could still fire after
  // losing. Res, called through Go, unlocks them.
  if (ButtonExtended* rocket = rocketBtn.get()) rocket->interactable = false;
  SetShellHits(false);
  LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Go(); });
}

void Level185::Fire() {
  ButtonExtended* rocket = rocketBtn.get();
  if (!rocket) return;
  // Makes a second press harmless and also makes ShellSwiped ignore a swipe that ends from now on.
  rocket->interactable = false;
  for (engine::GameObject* flame : SceneRefs::NeedAll(fires, *this, "fires")) {
    if (!flame) continue;
    flame->setActive(true);
    // Minus one loops without end; with Yoyo the flame grows to 1.2 and shrinks back, half a
    // second each way.
    engine::tween::scale(flame->transform(), kFlameScale, kFlameSeconds).setLoops(-1, engine::tween::LoopType::Yoyo);
  }
  auto& tweens = engine::tween::TweenSystem::of(context());
  if (engine::GameObject* hare = rabbit.get()) {
    // If this tween lived on, the hare would arrive and HareArrived would restart the race while
    // the win is pending.
    tweens.kill(hare);
    if (auto* face = hare->getComponent<engine::Image>()) face->setSprite(rabbitShock.name);
  }
  if (engine::GameObject* tortoise = kap.get()) {
    // The old run has to go first, since two tweens would both set the tortoise's x.
    tweens.kill(tortoise);
    // Speed-based, so kRocketSpeed is units per second and not a duration: from an anchored x of
    // -500 the 5500 units to 5000 take 5.5 s. The win delay of 1 passes long before that.
    engine::tween::anchorPosX(tortoise->transform(), kRocketX, kRocketSpeed)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setId(tortoise);
  }
  LevelEffects::WinAfter(*this, kWinDelay);
  PlayLevelClip(*this, rocketSound);
}

void register_level185(engine::TypeRegistry& r) {
  r.type<Level185>("Level185")
      .field("slideSound", &Level185::slideSound)
      .field("rocketSound", &Level185::rocketSound)
      .field("rabbitDur", &Level185::rabbitDur)
      .field("kapDur", &Level185::kapDur)
      .field("shell", &Level185::shell)
      .field("rabbit", &Level185::rabbit)
      .field("rabbitShock", &Level185::rabbitShock)
      .field("rabbitTarget", &Level185::rabbitTarget)
      .field("kapTarget", &Level185::kapTarget)
      .field("kap", &Level185::kap)
      .field("rocketBtn", &Level185::rocketBtn)
      .field("fires", &Level185::fires)
      .field("isShellOut", &Level185::isShellOut)
      .field("pos", &Level185::pos)
      .method("Go", &Level185::Go)
      .method("Res", &Level185::Res);
}
