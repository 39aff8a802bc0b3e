/*
 * Plays a race in two stages: Start sends the runners to their cars, and the second villain's
 * arrival calls Race, which hides the runners and sets the cars going. The nail and the gate
 * button work in either stage, and CarEnter judges the result when the agent's car meets the gate
 * or the finish. No flags record the progress: the tyre's state is read from the car's sprite, and
 * an open gate is simply one whose closed object is inactive.
 */
#include "levels/stories/agent/agent16.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Returns the tween so that a caller can add a completion. The goal's position is read now, so
// moving the goal later has no effect.
engine::tween::Tweener<engine::Vec2>& RunTo(engine::GameObject& runner, const engine::GameObject& goal, float seconds) {
  return engine::tween::anchorPos(runner.transform(), goal.transform().anchoredPosition(), seconds)
      .setEase(engine::tween::Ease::Linear);
}
}  // namespace

void Agent16::Start() {
  engine::GameObject* a = SceneRefs::Need(agent, *this, "agent");
  engine::GameObject* aGoal = SceneRefs::Need(agentTarget, *this, "agentTarget");
  engine::GameObject* b1 = SceneRefs::Need(badguy1, *this, "badguy1");
  engine::GameObject* b2 = SceneRefs::Need(badguy2, *this, "badguy2");
  engine::GameObject* bGoal = SceneRefs::Need(badguytarget, *this, "badguytarget");
  if (a && aGoal) RunTo(*a, *aGoal, runDur);
  if (b1 && bGoal) RunTo(*b1, *bGoal, runDur);
  // All three runs last runDur, so one completion stands for them all. It is also the only way
  // into Race: without badguy2 or the goal, the cars never start.
  if (b2 && bGoal) RunTo(*b2, *bGoal, runDur).onComplete([this] { Race(); });
  if (TriggerEmitter* n = SceneRefs::Need(nail, *this, "nail"))
    n->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Nailed(c); }, this);
  if (ButtonExtended* b = SceneRefs::Need(button, *this, "button")) b->onPress().addListener([this] { GateOpened(); }, this);
  if (TriggerEmitter* car = SceneRefs::Need(carAgent, *this, "carAgent"))
    car->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { CarEnter(c); }, this);
}

// Compares sprite names, so carWhite2 has to differ from the car's first sprite. With no carWhite
// the answer is false and the finish cannot be won.
bool Agent16::Flat() const {
  const engine::Image* car = carWhite.get();
  return car && car->sprite() == carWhite2.name;
}

void Agent16::Race() {
  if (engine::AudioSource* run = runAudio.get()) run->stop();
  for (engine::GameObject* runner : {badguy1.get(), badguy2.get(), agent.get()})
    if (runner) runner->setActive(false);
  // Drives a car at constant speed towards an anchored x of 5000. A car starting at 0 with the
  // default speed of 200 would need 25 s. The id has to be spelled as in Nailed and StopCars,
  // which end the drive by it.
  auto race = [this](engine::GameObject& car, const char* id) {
    engine::tween::anchorPosX(car.transform(), kRaceTo, carSpeed)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setId(id);
  };
  // A tyre flattened during the run keeps this car from starting at all.
  if (engine::GameObject* bad = carBad.get(); bad && !Flat()) race(*bad, "carBad");
  if (TriggerEmitter* car = carAgent.get()) race(car->gameObject(), "carAgent");
  if (engine::AudioSource* engines = carAudio.get()) engines->play();
}

void Agent16::Nailed(engine::Collider2D& other) {
  if (!StoryNames::Has(other, "nailTrig")) return;
  if (TriggerEmitter* n = nail.get()) n->setEnabled(false);
  StorySound::Play(*this, tekerAudio);
  if (engine::Image* car = carWhite.get()) car->setSprite(carWhite2.name);
  // Stops the villains' car if it is already racing. Before the race no tween has this id, and
  // Race then leaves the car standing because Flat is true.
  engine::tween::TweenSystem::of(context()).kill("carBad");
}

void Agent16::GateOpened() {
  StorySound::Play(*this, doorOpenAudio);
  // CarEnter fails on a collider named gateClosed, so that collider has to belong to this object
  // or a child of it for the open gate to let the car through.
  if (engine::GameObject* closed = doorClosed.get()) closed->setActive(false);
  for (engine::GameObject* half : {doorOpen1.get(), doorOpen2.get()})
    if (half) half->setActive(true);
}

// Ends the drives only; the engine sound is left to the caller.
void Agent16::StopCars() {
  auto& tweens = engine::tween::TweenSystem::of(context());
  tweens.kill("carAgent");
  tweens.kill("carBad");
}

void Agent16::CarEnter(engine::Collider2D& other) {
  // The cars halt where they are, and the 1 s delay leaves the crash on view before the level
  // fails.
  if (StoryNames::Is(other, "gateClosed")) {
    StopCars();
    if (engine::GameObject* crash = exp.get()) crash->setActive(true);
    if (engine::AudioSource* engines = carAudio.get()) engines->stop();
    StorySound::Play(*this, crashAudio);
    Res(kCrashFailAfter);
  } else if (StoryNames::Is(other, "finish")) {
    // The tyre is judged at the moment of arrival, so a nail placed late in the race still counts.
    // On a win the agent's car keeps driving, as its tween is not ended here.
    if (Flat()) {
      Win();
      return;
    }
    StopCars();
    // Reached when the villains' tyre is whole: arriving at the finish is then a failure, wherever
    // their car is.
    Res();
  }
}

// The strings tie scene data to the members, so a renamed member can keep its old string here.
void register_agent16(engine::TypeRegistry& r) {
  r.type<Agent16>("Agent16")
      .base<LevelBase>()
      .field("tekerAudio", &Agent16::tekerAudio)
      .field("doorOpenAudio", &Agent16::doorOpenAudio)
      .field("crashAudio", &Agent16::crashAudio)
      .field("carAudio", &Agent16::carAudio)
      .field("runAudio", &Agent16::runAudio)
      .field("runDur", &Agent16::runDur)
      .field("carSpeed", &Agent16::carSpeed)
      .field("agent", &Agent16::agent)
      .field("agentTarget", &Agent16::agentTarget)
      .field("badguy1", &Agent16::badguy1)
      .field("badguy2", &Agent16::badguy2)
      .field("badguytarget", &Agent16::badguytarget)
      .field("nail", &Agent16::nail)
      .field("carWhite", &Agent16::carWhite)
      .field("carWhite2", &Agent16::carWhite2)
      .field("button", &Agent16::button)
      .field("doorClosed", &Agent16::doorClosed)
      .field("doorOpen1", &Agent16::doorOpen1)
      .field("doorOpen2", &Agent16::doorOpen2)
      .field("exp", &Agent16::exp)
      .field("carAgent", &Agent16::carAgent)
      .field("carBad", &Agent16::carBad);
}
