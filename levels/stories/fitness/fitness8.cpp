/*
 * Runs a treadmill as a small state machine whose state is count, the number of presses taken.
 * Press judges each press by the timer that Update has been running since the one before, then
 * either moves to the next speed through SpeedUp and Run or ends in ThrowOff. The belt and the
 * girl's bob are endless tweens, identified by their handles so that a speed change or StopAll can
 * find them. Once over is set, Update, Press and the panting routine all stop acting.
 */
#include "levels/stories/fitness/fitness8.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/fitness/shared/fitness_pieces.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// An unset source is skipped, so a missing belt sound does not stop the level.
void Source(const engine::Handle<engine::AudioSource>& s, bool on) {
  if (engine::AudioSource* a = s.get()) on ? a->play() : a->stop();
}

}  // namespace

void Fitness8::Start() {
  // The resting places are taken before a tween has moved either object; Run goes back to them at
  // every speed change.
  if (engine::GameObject* b = bant.get()) bantStart_ = b->transform().anchoredPosition();
  if (engine::GameObject* g = girl.get()) girlStart_ = g->transform().anchoredPosition();
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Press(); }, this);
  // Tying is not recorded in a flag: the third press looks at whether the untied picture is still
  // shown.
  if (ButtonExtended* b = SceneRefs::Need(btn1, *this, "btn1"))
    ExtensionMethods::AddListenerOnce(b->onPress(), [this] { FitnessPieces::Swap(sholace1_1, sholace1_2); });
  if (ButtonExtended* b = SceneRefs::Need(btn2, *this, "btn2"))
    ExtensionMethods::AddListenerOnce(b->onPress(), [this] { FitnessPieces::Swap(sholace2_1, sholace2_2); });
}

void Fitness8::Update() {
  if (over) return;
  // One timer runs at a time: timer1 while count is 1, timer2 while it is 2. Before the first
  // press and after the third neither runs.
  float* timer = count == 1 ? &timer1 : count == 2 ? &timer2 : nullptr;
  if (!timer) return;
  *timer += context().time().deltaTime;
  // The strained face lasts a second after each press taken.
  if (*timer >= kGap && FitnessPieces::Shown(face2)) FitnessPieces::Swap(face2, face1);
}

void Fitness8::Press() {
  if (over) return;
  switch (count) {
    case 0:
      context().scheduler().start(this, Panting());
      count = 1;
      Source(treadmill1AS, true);
      Run(0.5f, 1);
      FitnessPieces::Swap(face1, face2);
      if (engine::GameObject* d = ter1.get()) d->setActive(true);
      break;
    case 1:
      // Stopped ahead of the gap test because the first belt sound ends either way, whether she
      // speeds up or is thrown.
      Source(treadmill1AS, false);
      // A second press 0.6 seconds after the first throws her off; at 1 second or more it is
      // taken. The laces are not looked at until the third press.
      if (timer1 < kGap) {
        Source(treadmill2AS, false);
        over = true;
        StopAll();
        ThrowOff();
        return;
      }
      Source(treadmill2AS, true);
      SpeedUp(0.25f, 2);
      if (engine::GameObject* d = ter2.get()) d->setActive(true);
      break;
    case 2:
      // Set before the outcome is known, since both outcomes end the play: more presses are
      // ignored during the final run, and the strained face stays because Update no longer swaps
      // it back.
      over = true;
      if (timer2 < kGap || FitnessPieces::Shown(sholace1_1) || FitnessPieces::Shown(sholace2_1)) {
        StopAll();
        Source(treadmill1AS, false);
        Source(treadmill2AS, false);
        ThrowOff();
        return;
      }
      SpeedUp(0.2f, 2.5f);
      // The second belt sound keeps playing through these 2.5 seconds at top speed; belt, bob and
      // sounds stop together just before she changes.
      ExtensionMethods::WaitAndDo(this, kFitAfter, [this] {
        StopAll();
        Source(treadmill1AS, false);
        Source(treadmill2AS, false);
        FitnessPieces::Swap(girl, girl2);
        if (engine::GameObject* e = exp.get()) e->setActive(true);
        Win(nullptr, kWinDelay);
      });
      break;
    default:
      break;
  }
}

// Moves on one press: count goes from 1 to 2 or from 2 to 3. bob is the seconds of one upward or
// downward move, k the factor on bantSpeed, so with the default 250 the belt runs at 250, then
// 500, then 625 units a second.
void Fitness8::SpeedUp(float bob, float k) {
  auto& tweens = engine::tween::TweenSystem::of(context());
  // The old tweens must go before Run adds new ones, or two endless tweens would drive the same
  // object.
  if (girl) tweens.kill(girl, true);
  ++count;
  FitnessPieces::Swap(face1, face2);
  if (bant) tweens.kill(bant, true);
  Run(bob, k);
}

// An endless tween completes at the end of a forward pass, which would leave
// the belt on its target (a run of no length) and lift the girl a bob higher
// each time; both start again from their own rest, which looks the same.
void Fitness8::Run(float bob, float k) {
  using engine::tween::Ease;
  using engine::tween::LoopType;
  engine::GameObject* g = girl.get();
  engine::GameObject* b = bant.get();
  engine::GameObject* end = bantTarget.get();
  if (b && end) {
    b->transform().setAnchoredPosition(bantStart_);
    engine::tween::anchorPos(b->transform(), end->transform().anchoredPosition(), bantSpeed * k)
        .setSpeedBased()
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Restart)
        .setId(bant);
  }
  if (g) {
    g->transform().setAnchoredPosition(girlStart_);
    // The move is relative and yoyos, so she swings between her rest and kBob above it; a start
    // from anywhere else would shift the whole swing.
    engine::tween::anchorPosY(g->transform(), kBob, bob).setRelative().setLoops(-1, LoopType::Yoyo).setId(girl);
  }
}

void Fitness8::StopAll() {
  auto& tweens = engine::tween::TweenSystem::of(context());
  if (girl) tweens.kill(girl, true);
  if (bant) tweens.kill(bant, true);
}

// Both callers run StopAll first; otherwise the belt and the bob would go on under the flight.
void Fitness8::ThrowOff() {
  using engine::tween::Ease;
  FitnessPieces::Swap(face1, face2);
  if (engine::GameObject* g = girl.get()) {
    // 5000 units at 400 a second take 12.5 seconds, so she is still flying, about 800 units out,
    // when the 2 seconds of kFailDelay are up.
    engine::tween::anchorPosX(g->transform(), kFlyX, kFlySpeed).setRelative().setSpeedBased().setEase(Ease::Linear);
    // A full turn added at even speed ends at the angle it began with, so the restart does not
    // show.
    engine::tween::rotate(g->transform(), {0, 0, 360}, kTurnSeconds, engine::tween::RotateMode::WorldAxisAdd)
        .setEase(Ease::Linear)
        .setLoops(-1, engine::tween::LoopType::Restart);
  }
  Res(kFailDelay);
  StorySound::Play(*this, flyAudio);
}

engine::Routine Fitness8::Panting() {
  for (;;) {
    // The wait comes first, so the first breath is heard 5 seconds after the first press. over is
    // tested after it, so a run that ended during the wait makes no more sound.
    co_await engine::WaitSeconds{kBreathEvery};
    if (over) co_return;
    StorySound::Play(*this, breatheAudio);
  }
}

void register_fitness8(engine::TypeRegistry& r) {
  r.type<Fitness8>("Fitness8")
      .base<LevelBase>()
      .field("flyAudio", &Fitness8::flyAudio)
      .field("treadmill1AS", &Fitness8::treadmill1AS)
      .field("treadmill2AS", &Fitness8::treadmill2AS)
      .field("breatheAudio", &Fitness8::breatheAudio)
      .field("btnAudio", &Fitness8::btnAudio)
      .field("bant", &Fitness8::bant)
      .field("bantTarget", &Fitness8::bantTarget)
      .field("bantSpeed", &Fitness8::bantSpeed)
      .field("girl", &Fitness8::girl)
      .field("btn", &Fitness8::btn)
      .field("timer1", &Fitness8::timer1)
      .field("timer2", &Fitness8::timer2)
      .field("count", &Fitness8::count)
      .field("face1", &Fitness8::face1)
      .field("ter1", &Fitness8::ter1)
      .field("ter2", &Fitness8::ter2)
      .field("face2", &Fitness8::face2)
      .field("btn1", &Fitness8::btn1)
      .field("btn2", &Fitness8::btn2)
      .field("sholace1_1", &Fitness8::sholace1_1)
      .field("sholace2_1", &Fitness8::sholace2_1)
      .field("sholace1_2", &Fitness8::sholace1_2)
      .field("sholace2_2", &Fitness8::sholace2_2)
      .field("exp", &Fitness8::exp)
      .field("girl2", &Fitness8::girl2);
}
