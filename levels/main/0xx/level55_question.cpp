/*
 * Turns the first trigger contact, whatever the other object is, into a win effect inside the
 * parent. The box collider's enabled flag doubles as the record that this has happened, and the
 * win is tied to the end of the effect.
 */
#include "levels/main/0xx/level55_question.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level55_Question::OnTriggerEnter2D(engine::Collider2D&) {
  auto* box = getComponent<engine::BoxCollider2D>();
  if (!box) {
    engine::logError("{}: no box collider on {}", name(), gameObject().name());
    return;
  }
  // Two pieces entering in one physics step both report; the first one won.
  if (!box->enabled()) return;
  // Switched off before the effect is made, so a second report stops at the check above.
  box->setEnabled(false);
  engine::GameObject* parent = gameObject().parent();
  if (!parent) return;
  if (AutoDestroySelf* effect = LevelEffects::ShowInside(LevelEffects::correctPrefab(), *parent))
    effect->WinOnDestroyed();
}

void register_level55_question(engine::TypeRegistry& r) { r.type<Level55_Question>("Level55_Question"); }
