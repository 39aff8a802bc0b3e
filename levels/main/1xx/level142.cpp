/*
 * Pairs three closed objects with their opened buttons and wires both in one loop. A contact on a
 * closed one runs Open, which swaps it for its button; pressing that button then gives the win or
 * the wrong effect, depending on its index. The winning press sets over_, which silences the other
 * two.
 */
#include "levels/main/1xx/level142.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level142::Start() {
  // The four arrays run in parallel: index i names the same whistle in each. They hold pointers to
  // the member handles, so the listeners below can keep those pointers after the arrays are gone.
  const engine::Handle<TriggerEmitter>* closed[] = {&duduk1, &duduk2, &duduk3};
  const engine::Handle<ButtonExtended>* opened[] = {&duduk1Open, &duduk2Open, &duduk3Open};
  const char* closedFields[] = {"duduk1", "duduk2", "duduk3"};
  const char* openedFields[] = {"duduk1Open", "duduk2Open", "duduk3Open"};
  for (int i = 0; i < 3; ++i) {
    // The pointers are copied into the lambda because i and the arrays do not outlive Start.
    LevelDrops::OnEnter(*closed[i], *this, closedFields[i],
                        [this, c = closed[i], o = opened[i]](engine::Collider2D&) { Open(*c, *o); });
    ButtonExtended* button = SceneRefs::Need(*opened[i], *this, openedFields[i]);
    if (!button) continue;
    // Index 1 is the second whistle, duduk2Open, the right answer.
    if (i == 1) {
      button->onPress().addListener(
          [this, button] {
            // The button goes dead on its first press, so the win effect comes once.
            button->setEnabled(false);
            over_ = true;
            LevelEffects::Win(LevelEffects::correctPrefab(), button->gameObject(), gameObject());
          },
          this);
    } else {
      button->onPress().addListener(
          [this, button] {
            if (!over_) LevelEffects::Wrong(LevelEffects::wrongPrefab(), button->gameObject(), gameObject());
          },
          this);
    }
  }
}

// Either handle may be empty without stopping the other half of the swap, and a repeated contact
// only sets the same states again.
void Level142::Open(const engine::Handle<TriggerEmitter>& closed, const engine::Handle<ButtonExtended>& opened) {
  if (TriggerEmitter* c = closed.get()) c->gameObject().setActive(false);
  if (ButtonExtended* o = opened.get()) o->gameObject().setActive(true);
}

void register_level142(engine::TypeRegistry& r) {
  r.type<Level142>("Level142")
      .field("duduk1", &Level142::duduk1)
      .field("duduk2", &Level142::duduk2)
      .field("duduk3", &Level142::duduk3)
      .field("duduk1Open", &Level142::duduk1Open)
      .field("duduk2Open", &Level142::duduk2Open)
      .field("duduk3Open", &Level142::duduk3Open);
}
