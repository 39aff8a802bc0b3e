/*
 * Drives a car through a timed routine that can be run again, while a trigger on the car listens
 * for a rescue. Start stores the car's pose and launches CarMove; the trigger sets isCarSaved,
 * which CarMove reads after the drive to choose between ending quietly and crashing. A crash leads
 * through Res to a new run from the stored pose.
 */
#include "levels/main/2xx/level219.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
const char* const kDriveId = "seq";
const char* const kSaverTag = "Player";
}  // namespace

void Level219::Start() {
  TriggerEmitter* c = LevelDrops::OnEnter(car, *this, "car", [this](engine::Collider2D& other) {
    if (!LevelDrops::Tagged(other, kSaverTag)) return;
    isCarSaved = true;
    Success();
  });
  // Without the car there is no pose to store, so no drive is started.
  if (!c) return;
  carStartPos = c->transform().position();
  carStartRot = c->transform().rotation();
  drive = context().scheduler().start(this, CarMove());
}

// Measured from its start, the drive begins at 1.5 seconds, the turn is done at 2.1 and the
// outcome is decided at 2.5.
engine::Routine Level219::CarMove() {
  TriggerEmitter* c = car.get();
  if (!c) co_return;
  c->transform().setPosition(carStartPos);
  c->transform().setRotation(carStartRot);
  co_await engine::WaitSeconds{kWait};
  PlayLevelClip(*this, carSound);
  // Looked up again because the car may have gone during the wait.
  c = car.get();
  engine::GameObject* target = SceneRefs::Need(carTarget, *this, "carTarget");
  if (c && target) {
    engine::tween::move(c->transform(), target->transform().position(), kDrive).setId(kDriveId);
    engine::tween::rotate(c->transform(), {0, 0, kTurnTo}, kTurn).setId(kDriveId);
  }
  co_await engine::WaitSeconds{kDrive};
  if (isCarSaved) co_return;
  if (engine::Animator* a = SceneRefs::Need(expAnim, *this, "expAnim")) a->play("explosion");
  LevelEffects::WrongAfter(*this, kWrongDelay, [this] { Res(); });
  PlayLevelClip(*this, crashSound);
}

void Level219::Success() {
  // The trigger can fire more than once, but the win is scheduled only the first time.
  if (over) return;
  over = true;
  engine::tween::TweenSystem::of(context()).kill(kDriveId);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void Level219::Res() {
  // A drive tween still running would pull the car away from the start pose that CarMove sets, so
  // the tweens end before the new run.
  engine::tween::TweenSystem::of(context()).kill(kDriveId);
  drive.stop();
  drive = context().scheduler().start(this, CarMove());
}

void register_level219(engine::TypeRegistry& r) {
  r.type<Level219>("Level219")
      .field("carSound", &Level219::carSound)
      .field("crashSound", &Level219::crashSound)
      .field("car", &Level219::car)
      .field("carTarget", &Level219::carTarget)
      .field("expAnim", &Level219::expAnim);
}
