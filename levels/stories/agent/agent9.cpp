/*
 * Races two runners against a car that a button press launches. Start sets both runs going and
 * hooks the cover, the button and the villain's trigger; pressing the cover swaps it for the
 * button, whose press sends the car through Pushed. When the car touches the villain, Hit kills
 * the three travel tweens by id and plays the knock, and the end of the fall calls Win. If the
 * agent's run completes before that contact, it calls Res instead.
 */
#include "levels/stories/agent/agent9.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// A runner squashes to 0.9 of full height in 0.3 s and returns in the next 0.3 s; the 0.1 s delay
// keeps the two runners from bobbing in step.
constexpr float kBobScale = 0.9f, kBobSeconds = 0.3f, kAgentBobDelay = 0.1f;
constexpr engine::Vec2 kKnockedTo{0, 50};
constexpr float kKnockSeconds = 0.5f, kFallSeconds = 1, kFallAngle = -90;
}  // namespace

void Agent9::Start() {
  engine::GameObject* a = SceneRefs::Need(agent, *this, "agent");
  engine::GameObject* b = SceneRefs::Need(badguy, *this, "badguy");
  if (a) Bob(*a, kAgentBobDelay);
  if (b) Bob(*b, 0);
  if (ButtonExtended* c = SceneRefs::Need(closed, *this, "closed"))
    c->onPress().addListener(
        [this] {
          StorySound::Play(*this, kapakOpenAudio);
          // Both handles are read at the press rather than captured as pointers by Start, so the
          // swap is skipped if either is gone by then.
          ButtonExtended* shut = closed.get();
          ButtonExtended* o = open.get();
          if (shut && o) ExtensionMethods::ReplaceWith(shut->gameObject(), o->gameObject());
        },
        this);
  if (ButtonExtended* o = SceneRefs::Need(open, *this, "open")) o->onPress().addListener([this] { Pushed(); }, this);
  if (b)
    if (auto* emitter = b->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Hit(c); }, this);
  // The completion is attached to the agent's run alone; the villain reaching his goal decides
  // nothing.
  if (engine::GameObject* goal = SceneRefs::Need(agentTarget, *this, "agentTarget"); a && goal)
    Run(*a, *goal, "agent").onComplete([this] { Res(); });
  if (engine::GameObject* goal = SceneRefs::Need(badguyTarget, *this, "badguyTarget"); b && goal) Run(*b, *goal, "badguy");
}

void Agent9::Bob(engine::GameObject& runner, float delay) {
  engine::tween::scaleY(runner.transform(), kBobScale, kBobSeconds)
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setDelay(delay)
      .setEase(engine::tween::Ease::InOutSine);
}

engine::tween::Tweener<engine::Vec2>& Agent9::Run(engine::GameObject& runner, const engine::GameObject& goal,
                                                  const char* id) {
  // Speed-based, so guySpeed is a speed and not a duration: 600 units at 150 take 4 s, while the
  // car covers them at 250 in 2.4 s.
  return engine::tween::anchorPos(runner.transform(), goal.transform().anchoredPosition(), guySpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(id);
}

void Agent9::Pushed() {
  ButtonExtended* o = open.get();
  engine::GameObject* c = SceneRefs::Need(car, *this, "car");
  engine::GameObject* goal = SceneRefs::Need(carTarget, *this, "carTarget");
  if (!o) return;
  StorySound::Play(*this, pushAudio);
  o->interactable = false;
  if (red && green) ExtensionMethods::ReplaceWith(*red, *green);
  if (c && goal)
    engine::tween::anchorPos(c->transform(), goal->transform().anchoredPosition(), carSpeed).setSpeedBased().setId("car");
  if (engine::AudioSource* sound = carAudio.get()) sound->play();
}

void Agent9::Hit(engine::Collider2D& other) {
  engine::GameObject* b = badguy.get();
  if (!b || !StoryNames::Is(other, "car")) return;
  // Hit does not test over, so switching the emitter off is its one guard against a second contact
  // repeating the knock and the win.
  if (auto* emitter = b->getComponent<TriggerEmitter>()) emitter->setEnabled(false);
  auto& tweens = engine::tween::TweenSystem::of(context());
  // The agent's run has to go because its completion calls Res, which could otherwise come during
  // the fall. The bobs carry no id and are not killed here.
  for (const char* id : {"car", "agent", "badguy"}) tweens.kill(id);
  if (engine::AudioSource* run = runAudio.get()) run->stop();
  if (engine::AudioSource* sound = carAudio.get()) sound->stop();
  StorySound::Play(*this, hitAudio);
  // Two yoyo loops are one move out and one back, 2 x 0.5 s, which fills the same second as the
  // fall below. Win waits for the fall to end.
  engine::tween::anchorPos(b->transform(), kKnockedTo, kKnockSeconds).setLoops(2, engine::tween::LoopType::Yoyo);
  engine::tween::localRotate(b->transform(), {0, 0, kFallAngle}, kFallSeconds).onComplete([this] { Win(); });
}

void register_agent9(engine::TypeRegistry& r) {
  r.type<Agent9>("Agent9")
      .base<LevelBase>()
      .field("hitAudio", &Agent9::hitAudio)
      .field("carAudio", &Agent9::carAudio)
      .field("runAudio", &Agent9::runAudio)
      .field("pushAudio", &Agent9::pushAudio)
      .field("kapakOpenAudio", &Agent9::kapakOpenAudio)
      .field("guySpeed", &Agent9::guySpeed)
      .field("carSpeed", &Agent9::carSpeed)
      .field("agent", &Agent9::agent)
      .field("badguy", &Agent9::badguy)
      .field("car", &Agent9::car)
      .field("agentTarget", &Agent9::agentTarget)
      .field("badguyTarget", &Agent9::badguyTarget)
      .field("carTarget", &Agent9::carTarget)
      .field("red", &Agent9::red)
      .field("green", &Agent9::green)
      .field("closed", &Agent9::closed)
      .field("open", &Agent9::open);
}
