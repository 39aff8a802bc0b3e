/*
 * Moves a helicopter to the right until a trigger contact holds it, and lets two buttons decide
 * the outcome. The copter's enter and exit events keep isTouching up to date; Update reads it to
 * move or hover, and Left reads it to tell a hit from a miss. Update, Left and Right share the
 * flag over, which whichever decides the level sets, so that the others no longer win or lose it.
 */
#include "levels/stories/agent/agent18.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Agent18::Start() {
  if (TriggerEmitter* c = SceneRefs::Need(copter, *this, "copter")) {
    // The object is kept in its own handle because Update and Left need its transform, not the
    // trigger.
    copterRT = c->gameObject();
    c->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "tank")) isTouching = true;
        },
        this);
    c->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "tank")) isTouching = false;
        },
        this);
  }
  if (ButtonExtended* l = SceneRefs::Need(legLeft, *this, "legLeft")) l->onPress().addListener([this] { Left(); }, this);
  if (ButtonExtended* r = SceneRefs::Need(legRight, *this, "legRight")) r->onPress().addListener([this] { Right(); }, this);
}

void Agent18::Update() {
  engine::GameObject* c = copterRT.get();
  if (over || !c) return;
  engine::Vec2 p = c->transform().anchoredPosition();
  if (!isTouching) {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 150 units per
    // second, a frame of 0.02 s moves it 3 units.
    p.x += copterSpeed * context().time().deltaTime;
    c->transform().setAnchoredPosition(p);
  }
  // Tested on the position just computed, so the escape counts in the same frame that x passes
  // 200. Setting over makes the next Update return early, and Res is called from here once.
  if (p.x > kEscapeX) {
    over = true;
    Res();
  }
}

void Agent18::Left() {
  // Once decided, the helicopter cannot be shot down (again): a second win, or a win after the loss.
  engine::GameObject* c = copterRT.get();
  if (isTouching && !over && c) {
    StorySound::Play(*this, hitAudio);
    // Speed based, so kFallSpeed is units per second and not a duration: a fall from y 0 to -5000
    // at 200 takes 25 s.
    engine::tween::anchorPosY(c->transform(), kFallTo, kFallSpeed).setSpeedBased();
    // Each loop adds a full turn in one second, and with linear easing the restart from 360 to 0
    // degrees does not show, so the spin looks continuous.
    engine::tween::rotate(c->transform(), {0, 0, 360}, kSpinSeconds, engine::tween::RotateMode::WorldAxisAdd)
        .setEase(engine::tween::Ease::Linear)
        .setLoops(-1, engine::tween::LoopType::Restart);
    // This also stops the sideways movement in Update, leaving the position to the fall.
    over = true;
    if (engine::GameObject* blast = exp.get()) blast->setActive(true);
    Win();
  }
  // Outside the condition on purpose of the flow: a left press that misses, with isTouching false,
  // still turns the tank.
  if (tank && tankLeft) ExtensionMethods::ReplaceWith(*tank, *tankLeft);
}

void Agent18::Right() {
  if (over) return;  // a won level is not lost afterwards
  // Unlike Left, this does not ask for isTouching: a right press loses wherever the helicopter is.
  over = true;
  if (tank && tankRight) ExtensionMethods::ReplaceWith(*tank, *tankRight);
  if (agent && agentDead) ExtensionMethods::ReplaceWith(*agent, *agentDead);
  Res();
}

void register_agent18(engine::TypeRegistry& r) {
  r.type<Agent18>("Agent18")
      .base<LevelBase>()
      .field("hitAudio", &Agent18::hitAudio)
      .field("tank", &Agent18::tank)
      .field("tankLeft", &Agent18::tankLeft)
      .field("tankRight", &Agent18::tankRight)
      .field("legLeft", &Agent18::legLeft)
      .field("legRight", &Agent18::legRight)
      .field("agent", &Agent18::agent)
      .field("agentDead", &Agent18::agentDead)
      .field("copter", &Agent18::copter)
      .field("copterRT", &Agent18::copterRT)
      .field("copterSpeed", &Agent18::copterSpeed)
      .field("isTouching", &Agent18::isTouching)
      .field("exp", &Agent18::exp);
}
