/*
 * Moves a group to the right while the player keeps it walking, and ends the level once, through
 * either Arrive or Lose. Toggle swaps the walking and stopped figures, and the walking figure's
 * active state is what Update reads to decide on movement and on being seen. A looping tween
 * sequence moves the guard on its own, and Update compares his position with a limit. Both endings
 * set over, which shuts out later input, movement and losses.
 */
#include "levels/stories/prison/prison20.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison20::Start() {
  engine::GameObject* g = SceneRefs::Need(guard, *this, "guard");
  engine::GameObject* far = SceneRefs::Need(guardTarget, *this, "guardTarget");
  if (g && far) {
    guardPos = g->transform().anchoredPosition();
    engine::Handle<engine::GameObject> watcher(*g);
    auto face = [watcher](float x) {
      if (engine::GameObject* o = watcher.get()) o->transform().setLocalScale({x, kGuardFar, kGuardFar});
    };
    // The sequence waits, walks out, turns, walks back, turns and waits again. As it loops, the
    // closing and opening waits join, so between rounds the guard stands at his start for twice
    // kGuardWaits.
    tw::sequence()
        .appendInterval(kGuardWaits)
        .append(tw::anchorPos(g->transform(), far->transform().anchoredPosition(), guardSpeed).setEase(tw::Ease::Linear))
        .appendCallback([face] { face(kGuardFar); })
        .append(tw::anchorPos(g->transform(), guardPos, guardSpeed).setEase(tw::Ease::Linear))
        .appendCallback([face] { face(-kGuardFar); })
        .appendInterval(kGuardWaits)
        .setId(g)
        .setEase(tw::Ease::Linear)  // the waits and walks take just their seconds
        .setLoops(-1);
  }
  if (TriggerEmitter* beam = SceneRefs::Need(light, *this, "light"))
    beam->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          // The name test matches the walking figure alone, so a group standing still in the beam
          // doesn't lose.
          if (StoryNames::Is(other, "walking")) Lose();
        },
        this);
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Toggle(); }, this);
}

bool Prison20::Walking() const { return walking && walking->activeSelf(); }

void Prison20::Toggle() {
  // Both figures are needed for the swap; without one of them the press does nothing, and the step
  // sound stays as it was.
  if (over || !walking || !stopped) return;
  engine::AudioSource* steps = moveAS.get();
  if (Walking()) {
    if (steps) steps->stop();
    ExtensionMethods::ReplaceWith(*walking, *stopped);
  } else {
    if (steps) steps->play();
    ExtensionMethods::ReplaceWith(*stopped, *walking);
  }
}

void Prison20::Update() {
  if (over) return;
  if (Walking()) {
    if (engine::GameObject* group = guys.get()) {
      engine::Transform& t = group->transform();
      // Scaling by the frame time keeps the pace independent of the frame rate: at speed 100, a
      // frame of 0.02 s moves the group 2 units.
      t.setAnchoredPosition(t.anchoredPosition() + engine::Vec2{1, 0} * (context().time().deltaTime * speed));
      // The finish is tested before the guard, so reaching winX in a frame in which the guard
      // could see the group is still a win.
      if (t.anchoredPosition().x >= winX) {
        Arrive();
        return;
      }
    }
  }
  engine::GameObject* g = guard.get();
  // The guard's own x is what counts: from guardMaxX onwards he sees a walking group, wherever the
  // group is.
  if (!g || !Walking() || g->transform().anchoredPosition().x < guardMaxX) return;
  // Lose must come first, as it kills the patrol; the hop added afterwards then has the guard's
  // position to itself. Two yoyo loops take him up and back to his starting height.
  Lose();
  tw::anchorPosY(g->transform(), kHop, kHopSeconds).setRelative().setLoops(2, tw::LoopType::Yoyo);
  if (engine::GameObject* sign = guardDisc.get()) tw::scale(sign->transform(), 1, kSignSeconds);
}

void Prison20::Arrive() {
  over = true;
  if (walking && won) ExtensionMethods::ReplaceWith(*walking, *won);
  if (engine::AudioSource* steps = moveAS.get()) steps->stop();
  for (size_t i = 0; i < moves.size() && i < movesTargets.size(); ++i) {
    engine::GameObject* figure = moves[i].get();
    engine::GameObject* to = movesTargets[i].get();
    if (!figure || !to) continue;
    // The flights start together; it is the scaling and its sound that are staggered, with the
    // third figure waiting twice kFlyStep.
    tw::move(figure->transform(), to->transform().position(), kFlySeconds);
    engine::Handle<engine::GameObject> f(*figure);
    tw::scale(figure->transform(), {-1, 1, 1}, kFlySeconds)
        .setDelay(static_cast<float>(i) * kFlyStep)
        .onStart([this] { StorySound::Play(*this, appearAudio); })
        .onComplete([f] {
          // The figure is scaled to a mirrored -1 during the tween and set to face the normal way
          // when it ends.
          if (engine::GameObject* done = f.get()) done->transform().setLocalScale({1, 1, 1});
        });
  }
  Win(nullptr, kWinAfter);
}

void Prison20::Lose() {
  // The beam and the guard can both report a loss, and the beam may fire after the win; the first
  // ending stands.
  if (over) return;
  over = true;
  if (TriggerEmitter* beam = light.get()) beam->setEnabled(false);
  tw::TweenSystem& tweens = tw::TweenSystem::of(context());
  tweens.kill("light");
  tweens.kill("walk");
  if (engine::GameObject* g = guard.get()) tweens.kill(g);
  Res(kFailAfter);
  if (engine::AudioSource* steps = moveAS.get()) steps->stop();
}

void register_prison20(engine::TypeRegistry& r) {
  r.type<Prison20>("Prison20")
      .base<LevelBase>()
      .field("moveAS", &Prison20::moveAS)
      .field("appearAudio", &Prison20::appearAudio)
      .field("light", &Prison20::light)
      .field("btn", &Prison20::btn)
      .field("guys", &Prison20::guys)
      .field("walking", &Prison20::walking)
      .field("stopped", &Prison20::stopped)
      .field("won", &Prison20::won)
      .field("moves", &Prison20::moves)
      .field("movesTargets", &Prison20::movesTargets)
      .field("speed", &Prison20::speed)
      .field("guard", &Prison20::guard)
      .field("guardDisc", &Prison20::guardDisc)
      .field("guardTarget", &Prison20::guardTarget)
      .field("guardSpeed", &Prison20::guardSpeed)
      .field("guardMaxX", &Prison20::guardMaxX)
      .field("winX", &Prison20::winX);
}
