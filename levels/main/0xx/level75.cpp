/*
 * Listens to the trigger of each item in iAll and, at the first contact with something that is not
 * itself an item, swaps the crying picture for the happy one, hides that item and wins after
 * winDelay. All the listeners share calmed_, which lets just one contact through.
 */
#include "levels/main/0xx/level75.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level75::Start() {
  for (std::size_t i = 0; i < iAll.size(); ++i) {
    TriggerEmitter* item = iAll[i].get();
    if (!item) {
      engine::logError("{}: item {} of iAll is missing", name(), i);
      continue;
    }
    item->OnTriggerEnter2d.addListener(
        [this, item](engine::Collider2D& other) {
          // Two items brushing past each other are no comfort to the baby.
          if (!isItem(other.gameObject())) Entered(*item);
        },
        this);
  }
}

// Compares object addresses, so an object counts as an item only if its own TriggerEmitter is
// listed in iAll; a child object of an item does not.
bool Level75::isItem(const engine::GameObject& g) const {
  for (const auto& h : iAll)
    if (TriggerEmitter* item = h.get(); item && &item->gameObject() == &g) return true;
  return false;
}

void Level75::Entered(TriggerEmitter& item) {
  if (calmed_) return;
  // Set before the wait, so a second item arriving during winDelay can't schedule another win.
  calmed_ = true;
  if (auto* g = babyCry.get()) g->setActive(false);
  if (auto* g = babyHappy.get()) g->setActive(true);
  item.gameObject().setActive(false);
  ExtensionMethods::WaitAndDo(this, winDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void register_level75(engine::TypeRegistry& r) {
  r.type<Level75>("Level75")
      .field("babyCry", &Level75::babyCry)
      .field("babyHappy", &Level75::babyHappy)
      .field("iAll", &Level75::iAll)
      .field("winDelay", &Level75::winDelay);
}
