/*
 * Starts a routine that tests the distances between customers every kCheckEvery seconds and wins
 * at the first test that passes. The wait comes before the test, so the level can't be won in its
 * first 0.2 seconds.
 */
#include "levels/stories/virus/virus1.h"

#include "core/game_manager/game_manager.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"

void Virus1::Start() { context().scheduler().start(this, Check()); }

engine::Routine Virus1::Check() {
  while (!over) {
    co_await engine::WaitSeconds{kCheckEvery};
    if (!FarEnoughApart()) continue;
    GameManager::WinGame(transform(), 0);
    over = true;
  }
}

// Tests each pair once: three customers give 0-1, 0-2 and 1-2. Exactly minDist apart is enough.
// Unset handles are skipped, and with fewer than two customers the answer is true.
bool Virus1::FarEnoughApart() const {
  for (size_t i = 0; i < customers.size(); ++i)
    for (size_t j = i + 1; j < customers.size(); ++j) {
      const engine::GameObject* a = customers[i].get();
      const engine::GameObject* b = customers[j].get();
      if (!a || !b) continue;
      if ((a->transform().anchoredPosition() - b->transform().anchoredPosition()).length() < minDist) return false;
    }
  return true;
}

void register_virus1(engine::TypeRegistry& r) {
  r.type<Virus1>("Virus1").field("customers", &Virus1::customers).field("minDist", &Virus1::minDist);
}
