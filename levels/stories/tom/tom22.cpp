/*
 * Tom and the lion walk by tween while trigger listeners record who is on a bridge. Go puts
 * everything back and starts an attempt; it ends either in OnShake or when the lion's walk
 * completes unshaken. Both ways lead back to Go on failure. canShake is the gate between them:
 * true while an attempt is open, false from its first ending until the next Go.
 */
#include "levels/stories/tom/tom22.h"

#include <cstddef>

#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Tom22::Start() {
  TriggerEmitter* t = SceneRefs::Need(tom, *this, "tom");
  TriggerEmitter* l = SceneRefs::Need(lion, *this, "lion");
  if (!t || !l) return;
  tomRT = &t->transform();
  lionRT = &l->transform();
  startPos[0] = tomRT->anchoredPosition();
  startPos[1] = lionRT->anchoredPosition();
  // Slots 0 and 1 belong to Tom and the lion, so bridge i is kept in slot i + 2. With five slots,
  // bridges 0 to 2 have a place; index 3 would need slot 5 and is left out.
  for (std::size_t i = 0; i < bridges.size() && i + 2 < startPos.size(); ++i)
    if (engine::GameObject* b = bridges[i].get()) startPos[i + 2] = b->transform().anchoredPosition();
  t->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { isTomOn = true; }, this);
  t->OnTriggerExit2d.addListener([this](engine::Collider2D&) { isTomOn = false; }, this);
  l->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { isLionOn = true; }, this);
  l->OnTriggerExit2d.addListener([this](engine::Collider2D&) { isLionOn = false; }, this);
  if (auto* s = getComponent<ShakeDetector>()) s->onShake.addListener([this] { OnShake(); }, this);
  Go();
}

void Tom22::Go() {
  if (!tomRT || !lionRT) return;
  canShake = true;
  auto& tweens = engine::tween::TweenSystem::of(context());
  auto putBack = [&](engine::Transform& t, engine::Vec2 at) {
    // Old tweens go first, or a fall or the endless spin from the last attempt would keep moving
    // the piece after it is put back.
    tweens.kill(&t.gameObject());
    t.setAnchoredPosition(at);
    t.setLocalRotation(engine::Quat::euler({0, 0, 0}));
  };
  putBack(*tomRT, startPos[0]);
  putBack(*lionRT, startPos[1]);
  for (std::size_t i = 0; i < bridges.size() && i + 2 < startPos.size(); ++i)
    if (engine::GameObject* b = bridges[i].get()) putBack(b->transform(), startPos[i + 2]);
  // targetX is added to the current x, so the walk must start after putBack. From x = 300 the
  // default -647 leads to -347.
  engine::tween::anchorPosX(*tomRT, targetX, dur).setRelative();
  // The walk's end judges only an unshaken walk: after a shake the verdict
  // two seconds later decides, so one attempt never fails twice.
  engine::tween::anchorPosX(*lionRT, targetX, dur).setRelative().onComplete([this] {
    if (!canShake) return;
    canShake = false;
    StoryEnd::WrongThen(gameObject(), std::nullopt, [this] { Go(); });
  });
}

void Tom22::OnShake() {
  if (!canShake || !tomRT || !lionRT) return;
  canShake = false;
  // The result is fixed at the moment of the shake and copied into the delayed callback. The falls
  // below may change the trigger flags before the verdict is read.
  const bool won = isLionOn && !isTomOn;
  StorySound::Play(*this, breakeAudio);
  engine::Random& random = context().random();
  for (const auto& h : bridges) {
    engine::GameObject* b = h.get();
    if (!b) continue;
    // Speed based, so the time follows from the distance: from y = 0 it is 5000 / 300, nearly 17
    // seconds. The verdict comes after 2, and a new attempt cuts the fall short.
    engine::tween::anchorPosY(b->transform(), kFallTo, kFallSpeed).setSpeedBased();
    const float turn = Sign() * random.range(300.0f, 500.0f);
    engine::tween::localRotate(b->transform(), {0, 0, turn}, random.range(2.0f, 4.0f));
  }
  auto& tweens = engine::tween::TweenSystem::of(context());
  // A walker still at positive x stops where it is; one at zero or below walks on unless a fall
  // below stops it.
  if (tomRT->anchoredPosition().x > 0) tweens.kill(&tomRT->gameObject());
  if (lionRT->anchoredPosition().x > 0) tweens.kill(&lionRT->gameObject());
  if (isTomOn) {
    StorySound::Play(*this, fallAudio);
    tweens.kill(&tomRT->gameObject());
    tweens.kill(&lionRT->gameObject());
    Fall(*tomRT);
  }
  if (isLionOn) {
    // When both fall, the sound has already been played for Tom.
    if (!isTomOn) StorySound::Play(*this, fallAudio);
    tweens.kill(&lionRT->gameObject());
    Fall(*lionRT);
  }
  ExtensionMethods::WaitAndDo(this, kVerdictAfter, [this, won] {
    canShake = false;
    if (won) {
      GameManager::WinGame(transform(), kWinAfter);
      return;
    }
    StoryEnd::WrongThen(gameObject(), std::nullopt, [this] { Go(); });
  });
}

void Tom22::Fall(engine::Transform& who) {
  engine::tween::anchorPosY(who, kFallTo, kFallSpeed).setSpeedBased();
  // Each loop adds one full turn in 3 seconds, in a random direction. It repeats without end, so
  // it relies on Go to stop it.
  engine::tween::localRotate(who, {0, 0, Sign() * 360}, kSpinSeconds, engine::tween::RotateMode::LocalAxisAdd)
      .setLoops(-1, engine::tween::LoopType::Restart);
}

float Tom22::Sign() { return context().random().range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f; }

void register_tom22(engine::TypeRegistry& r) {
  r.type<Tom22>("Tom22")
      .field("breakeAudio", &Tom22::breakeAudio)
      .field("fallAudio", &Tom22::fallAudio)
      .field("tom", &Tom22::tom)
      .field("lion", &Tom22::lion)
      .field("targetX", &Tom22::targetX)
      .field("bridges", &Tom22::bridges)
      .field("dur", &Tom22::dur);
}
