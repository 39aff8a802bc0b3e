/*
 * Runs a shot at a target that can be resized while held. Shoot starts the arrow's clip, Update
 * returns the arrow to idle when the clip is over, and Hit ends the level when something enters
 * the target's trigger. No code compares sizes: the scaling in Update matters only through what
 * the trigger then meets.
 */
#include "levels/main/1xx/level134.h"

#include "core/components/button_extended.h"
#include "core/components/pinchable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level134::Start() {
  if (ButtonExtended* target = SceneRefs::Need(btn, *this, "btn")) {
    target->onPress().addListener([this] { isPressing = true; }, this);
    target->onRelease().addListener([this] { isPressing = false; }, this);
    if (auto* emitter = target->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Hit(); }, this);
    else
      engine::logError("{}: the target has no TriggerEmitter", name());
  }
  if (ButtonExtended* g = SceneRefs::Need(girl, *this, "girl")) g->onPress().addListener([this] { Shoot(); }, this);
  SceneRefs::Need(arrow, *this, "arrow");
}

void Level134::Update() {
  engine::Animator* a = arrow.get();
  // The shot's clip ends where it started; the arrow goes back to idle.
  if (a && a->enabled() && a->isInState("anim") && a->stateFinished()) a->play(a->defaultState());
  // Scaling stops on release and after a hit, so the target keeps its size while the win waits.
  if (!isPressing || over) return;
  if (ButtonExtended* target = btn.get())
    PinchableItem::Scale(target->transform(), initialFingersDistance, initialScale, scaleMin, scaleMax, false);
}

void Level134::Shoot() {
  engine::Animator* a = arrow.get();
  // One arrow flies at a time: a tap during a shot finds another clip playing and is dropped
  // without a sound.
  if (over || !a || a->currentClipName() != kIdleClip) return;
  PlayLevelClip(*this, okSal);
  a->play("anim");
}

void Level134::Hit() {
  if (over) return;
  over = true;
  // Disabling the animator stops the arrow where it hit, and the enabled check in Update then
  // keeps it from being sent back to idle.
  if (engine::Animator* a = arrow.get()) a->setEnabled(false);
  PlayLevelClip(*this, okVur);
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    // The effect is placed under the parent, or under this object when it has none.
    engine::GameObject* parent = gameObject().parent();
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), parent ? *parent : gameObject());
  });
}

void register_level134(engine::TypeRegistry& r) {
  r.type<Level134>("Level134")
      .field("girl", &Level134::girl)
      .field("btn", &Level134::btn)
      .field("arrow", &Level134::arrow)
      .field("okSal", &Level134::okSal)
      .field("okVur", &Level134::okVur)
      .field("initialFingersDistance", &Level134::initialFingersDistance)
      .field("initialScale", &Level134::initialScale)
      .field("scaleMin", &Level134::scaleMin)
      .field("scaleMax", &Level134::scaleMax)
      .field("over", &Level134::over)
      .field("isPressing", &Level134::isPressing);
}
