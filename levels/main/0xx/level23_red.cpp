/*
 * The first entry by an object tagged "Player" sets over and wins at once; over keeps further
 * entries from winning again.
 */
#include "levels/main/0xx/level23_red.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level23_red::OnTriggerEnter2D(engine::Collider2D& other) {
  if (over || other.gameObject().tag() != "Player") return;
  over = true;
  engine::GameObject* parent = gameObject().parent();
  // An object without a parent shows the effect at itself.
  engine::GameObject& at = parent ? *parent : gameObject();
  LevelEffects::Win(corr, at, at);
}

void register_level23_red(engine::TypeRegistry& r) {
  r.type<Level23_red>("Level23_red").field("corr", &Level23_red::corr).field("over", &Level23_red::over);
}
