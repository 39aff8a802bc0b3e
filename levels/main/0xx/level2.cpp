/*
 * Two trigger handlers work side by side: Level2_Burner lights its fires when something tagged
 * "Player" enters, and Level2_Mesale passes the level when it meets an "Enemy" whose burner has
 * isEverything set. Neither calls the other, so the tags on both objects must fit for one touch to
 * do both.
 */
#include "levels/main/0xx/level2.h"

#include "core/components/draggable_item.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level2_Burner::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag() != "Player") return;
  for (auto& fire : burnPoints)
    if (auto* f = fire.get()) f->setActive(true);
}

void Level2_Mesale::Start() {
  if (auto* drag = getComponent<DraggableItem>())
    drag->DragStartedEvent.addListener(
        [this] {
          // A drag can start more than once; the null check covers a hand that is already gone.
          if (auto* hand = mesaleTutan.get()) context().destroy(*hand);
        },
        this);
}

void Level2_Mesale::OnTriggerEnter2D(engine::Collider2D& other) {
  if (completed || other.gameObject().tag() != "Enemy") return;
  auto* burner = other.gameObject().getComponent<Level2_Burner>();
  // completed is still false here, so touching a wrong burner first does not block the right one
  // later.
  if (!burner || !burner->isEverything) return;
  // The burning is the reward: the level passes without an effect.
  completed = true;
  LevelEffects::PassAfter(*this, passDelay);
}

void register_level2(engine::TypeRegistry& r) {
  r.type<Level2>("Level2");
  r.type<Level2_Burner>("Level2_Burner")
      .field("isEverything", &Level2_Burner::isEverything)
      .field("burnPoints", &Level2_Burner::burnPoints);
  r.type<Level2_Mesale>("Level2_Mesale")
      .field("mesaleTutan", &Level2_Mesale::mesaleTutan)
      .field("completed", &Level2_Mesale::completed)
      .field("passDelay", &Level2_Mesale::passDelay);
}
