/*
 * The first contact with an object tagged "Player" wins the level, ends dragging, destroys that
 * object and changes this one's sprite.
 */
#include "levels/main/0xx/level12_blueball.h"

#include "core/components/draggable_item.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level12_BlueBall::OnTriggerEnter2D(engine::Collider2D& other) {
  if (done_ || other.gameObject().tag() != "Player") return;
  // Later contacts return early, so the win shows once.
  done_ = true;
  engine::GameObject* parent = gameObject().parent();
  // A ball without a parent stands in as the effect's parent itself.
  LevelEffects::Win(corr, gameObject(), parent ? *parent : gameObject());
  if (auto* drag = getComponent<DraggableItem>()) drag->Disable();
  context().destroy(other.gameObject());
  if (auto* image = getComponent<engine::Image>()) image->setSprite(green.name);
}

void register_level12_blueball(engine::TypeRegistry& r) {
  r.type<Level12_BlueBall>("Level12_BlueBall")
      .field("corr", &Level12_BlueBall::corr)
      .field("green", &Level12_BlueBall::green);
}
