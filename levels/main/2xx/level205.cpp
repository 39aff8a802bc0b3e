/*
 * Runs the cat's side of the level: a press on the button leads to Jump, a trigger contact leads
 * to Eat, and the flag big carries the result of eating into the next jump. Jump locks the button
 * and the cat's box collider, then starts an animator state. Res undoes both locks, so an attempt
 * that may be repeated has to end in Res. Res, Fail and Win are registered by name because
 * animation events call them, not code here.
 */
#include "levels/main/2xx/level205.h"

#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level205_cat::Start() {
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button&) { Jump(); });
  if (auto* emitter = getComponent<TriggerEmitter>())
    emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Eat(other.gameObject()); }, this);
  else
    engine::logError("{}: no TriggerEmitter on {} to eat with", name(), gameObject().name());
}

void Level205_cat::SetCollider(bool on) {
  if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void Level205_cat::Jump() {
  // Switched off before the state starts: with its box disabled the cat can't pick up food on the
  // way over, so big keeps the value this jump was chosen by.
  SetCollider(false);
  if (engine::Button* b = btn.get()) b->setInteractable(false);
  PlayLevelClip(*this, big ? jumpSound : fallSound);
  if (auto* animator = getComponent<engine::Animator>())
    animator->play(big ? "anim2" : "anim1");
  else
    engine::logError("{}: no animator on {} to jump with", name(), gameObject().name());
}

void Level205_cat::Eat(engine::GameObject& food) {
  // Set at once, not when the growth ends, so a jump pressed during the half second of scaling
  // already counts as a big one. Res leaves it set, so a fed cat stays fed on later tries.
  big = true;
  food.setActive(false);
  PlayLevelClip(*this, eatSound);
  engine::tween::scale(transform(), kBigScale, kGrowSeconds).setEase(engine::tween::Ease::OutBack);
}

void Level205_cat::Res() {
  SetCollider(true);
  if (engine::Button* b = btn.get()) b->setInteractable(true);
}

void Level205_cat::Fail() {
  if (engine::GameObject* parent = gameObject().parent())
    LevelEffects::Show(LevelEffects::wrongPrefab(), *parent, *parent);
}

void Level205_cat::Win() {
  if (engine::GameObject* parent = gameObject().parent())
    LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
}

void register_level205(engine::TypeRegistry& r) {
  r.type<Level205>("Level205");
  r.type<Level205_cat>("Level205_cat")
      .field("fallSound", &Level205_cat::fallSound)
      .field("jumpSound", &Level205_cat::jumpSound)
      .field("eatSound", &Level205_cat::eatSound)
      .field("btn", &Level205_cat::btn)
      .field("big", &Level205_cat::big)
      .method("Res", &Level205_cat::Res)
      .method("Fail", &Level205_cat::Fail)
      .method("Win", &Level205_cat::Win);
}
