/*
 * Polls every kCheckEvery seconds whether the customers stand clear of one another: Check either
 * wins the level or schedules itself again.
 */
#include "levels/stories/emily/emily2.h"

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"

void Emily2::Start() { ExtensionMethods::WaitAndDo(this, kCheckEvery, [this] { Check(); }); }

void Emily2::Check() {
  // Returning without a new WaitAndDo ends the polling.
  if (over) return;
  if (IsWin()) {
    GameManager::WinGame(transform(), kWinAfter);
    over = true;
    return;
  }
  ExtensionMethods::WaitAndDo(this, kCheckEvery, [this] { Check(); });
}

// Treats each customer as a circle of radius times its x scale and tests each pair once. With
// radius 100, scales 1 and 0.5 need 150 between centres, and exactly 150 passes. Empty handles are
// skipped, so fewer than two customers count as a win.
bool Emily2::IsWin() const {
  for (size_t i = 0; i < customers.size(); ++i) {
    const engine::GameObject* a = customers[i].get();
    if (!a) continue;
    for (size_t j = i + 1; j < customers.size(); ++j) {
      const engine::GameObject* b = customers[j].get();
      if (!b) continue;
      const engine::Transform &ta = a->transform(), &tb = b->transform();
      float apart = (ta.anchoredPosition() - tb.anchoredPosition()).length();
      if (apart < radius * ta.localScale().x + radius * tb.localScale().x) return false;
    }
  }
  return true;
}

void register_emily2(engine::TypeRegistry& r) {
  r.type<Emily2>("Emily2")
      .field("canvas", &Emily2::canvas)
      .field("customers", &Emily2::customers)
      .field("radius", &Emily2::radius)
      .field("over", &Emily2::over);
}
