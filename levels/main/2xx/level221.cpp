/*
 * Drives a race of two tweened runners through callbacks. Start records the starting places and
 * calls Go, which puts the board back through Res and launches both moves. A swipe (ShellOff), a
 * trigger contact (Trip) and the two arrival callbacks then decide the outcome, sharing isShellOut
 * and isRabbitFall. RabbitArrived leads back to Go, KapArrived to the win.
 */
#include "levels/main/2xx/level221.h"

#include <cmath>

#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
const char* const kTripTag = "Player";
// Distance under which the hare counts as standing on its target.
constexpr float kSamePlace = 0.01f;
}  // namespace

// The places are stored before Go runs, because Go calls Res, which writes them back; the other
// way round, everything would jump to (0, 0).
void Level221::Start() {
  engine::GameObject* hare = SceneRefs::Need(rabbit, *this, "rabbit");
  engine::GameObject* tortoise = SceneRefs::Need(kap, *this, "kap");
  SwipeableItem* s = SceneRefs::Need(shell, *this, "shell");
  if (hare) startPositions[0] = hare->transform().position().xy();
  if (tortoise) startPositions[1] = tortoise->transform().position().xy();
  if (s) {
    startPositions[2] = s->transform().position().xy();
    s->onSwiped.addListener([this] { ShellOff(); }, this);
  }
  LevelDrops::OnEnter(rabbitTE, *this, "rabbitTE", [this](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, kTripTag)) Trip();
  });
  Go();
}

// Keeps the shell on the tortoise by copying x alone, so its own y and z stay. Once isShellOut is
// set the copying stops, and the shell keeps the x at which it was swiped off.
void Level221::LateUpdate() {
  if (isShellOut) return;
  SwipeableItem* s = shell.get();
  engine::GameObject* tortoise = kap.get();
  if (!s || !tortoise) return;
  engine::Vec3 p = s->transform().position();
  s->transform().setPosition({tortoise->transform().position().x, p.y, p.z});
}

// With the default durations the hare arrives at 2 s, when the tortoise, moving linearly for 4 s,
// is halfway. Each move carries its runner as id, which lets Res and Trip stop it.
void Level221::Go() {
  Res();
  engine::GameObject* hare = SceneRefs::Need(rabbit, *this, "rabbit");
  engine::GameObject* hareEnd = SceneRefs::Need(rabbitTarget, *this, "rabbitTarget");
  engine::GameObject* tortoise = SceneRefs::Need(kap, *this, "kap");
  engine::GameObject* tortoiseEnd = SceneRefs::Need(kapTarget, *this, "kapTarget");
  if (hare && hareEnd)
    engine::tween::moveX(hare->transform(), hareEnd->transform().position().x, rabbitDur)
        .setEase(engine::tween::Ease::Linear)
        .setId(hare)
        .onComplete([this] { RabbitArrived(); });
  if (tortoise && tortoiseEnd)
    engine::tween::moveX(tortoise->transform(), tortoiseEnd->transform().position().x, kapDur)
        .setEase(engine::tween::Ease::Linear)
        .setId(tortoise)
        .onComplete([this] { KapArrived(); });
}

// Old moves are killed before the positions are written, or they would go on pulling the runners
// away from the start. Only x and y were recorded, so z becomes 0.
void Level221::Res() {
  auto& tweens = engine::tween::TweenSystem::of(context());
  engine::GameObject* hare = rabbit.get();
  engine::GameObject* tortoise = kap.get();
  if (hare) tweens.kill(hare);
  if (tortoise) tweens.kill(tortoise);
  auto put = [](engine::Transform& t, engine::Vec2 p) { t.setPosition({p.x, p.y, 0}); };
  if (hare) put(hare->transform(), startPositions[0]);
  if (tortoise) put(tortoise->transform(), startPositions[1]);
  if (SwipeableItem* s = shell.get()) put(s->transform(), startPositions[2]);
  isShellOut = false;
  Swipeable(true);
}

void Level221::Swipeable(bool on) {
  SwipeableItem* s = shell.get();
  if (auto* img = s ? s->getComponent<engine::Image>() : nullptr) img->setRaycastTarget(on);
}

void Level221::ShellOff() {
  PlayLevelClip(*this, slideSound);
  Swipeable(false);
  // The rise is relative: an anchored y of 40 ends at 190.
  if (SwipeableItem* s = shell.get())
    engine::tween::anchorPosY(s->transform(), kShellRise, kShellSeconds).setRelative();
  isShellOut = true;
}

// The shell is locked while the wrong effect plays; Res, reached through Go, unlocks it.
void Level221::RabbitArrived() {
  Swipeable(false);
  LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Go(); });
}

void Level221::KapArrived() {
  engine::GameObject* hare = rabbit.get();
  engine::GameObject* hareEnd = rabbitTarget.get();
  if (!isRabbitFall || !hare || !hareEnd) return;
  engine::Vec3 d = hare->transform().position() - hareEnd->transform().position();
  if (d.length() < kSamePlace) return;
  PlayLevelClip(*this, victorySound);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void Level221::Trip() {
  engine::GameObject* hare = rabbit.get();
  if (!hare) return;
  // Without this kill the race move would keep driving x against the slide below.
  engine::tween::TweenSystem::of(context()).kill(hare);
  if (engine::Image* img = SceneRefs::Need(rabbitImage, *this, "rabbitImage")) img->setSprite(rabbitSuprised.name);
  engine::tween::rotate(hare->transform(), {0, 0, kFallTurn}, kFallSeconds);
  // Ends 200 beyond where the hare was stopped: tripped at x 100, it comes to rest at 300.
  engine::tween::moveX(hare->transform(), hare->transform().position().x + kFallSlide, kFallSeconds);
  isRabbitFall = true;
  PlayLevelClip(*this, rabbitFallSound);
}

void register_level221(engine::TypeRegistry& r) {
  r.type<Level221>("Level221")
      .field("slideSound", &Level221::slideSound)
      .field("rabbitFallSound", &Level221::rabbitFallSound)
      .field("victorySound", &Level221::victorySound)
      .field("rabbitDur", &Level221::rabbitDur)
      .field("kapDur", &Level221::kapDur)
      .field("shell", &Level221::shell)
      .field("rabbit", &Level221::rabbit)
      .field("rabbitImage", &Level221::rabbitImage)
      .field("rabbitSuprised", &Level221::rabbitSuprised)
      .field("rabbitTarget", &Level221::rabbitTarget)
      .field("kap", &Level221::kap)
      .field("kapTarget", &Level221::kapTarget)
      .field("rabbitTE", &Level221::rabbitTE);
}
