/*
 * Keeps a list of the objects inside each bowl's trigger and tests all bowls once things have been
 * quiet for a second. Enter and Exit keep bowlContents up to date, and each Enter restarts the
 * delayed check through CheckWin. When the delay runs out, Sorted judges the lists as they are
 * then, and solved_ lets the win happen once.
 */
#include "levels/main/2xx/level247.h"

#include <algorithm>

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level247::Start() {
  engine::PhysicsSystem::of(context()).setGravity(kGravity);
  bowlContents.clear();
  for (std::size_t i = 0; i < bowls.size(); ++i) {
    bowlContents.emplace_back();
    // The listener keeps the bowl's index and not a reference to its list, as bowlContents still
    // grows in this loop and may move its elements.
    LevelDrops::OnEnter(bowls[i], *this, "bowls", [this, i](engine::Collider2D& other) { Enter(i, other); });
    LevelDrops::OnExit(bowls[i], *this, "bowls", [this, i](engine::Collider2D& other) { Exit(i, other); });
  }
}

void Level247::Enter(std::size_t bowl, engine::Collider2D& other) {
  auto& set = bowlContents[bowl];
  engine::GameObject* g = &other.gameObject();
  // An object can enter again without having left, for example with a second collider; listing it
  // once keeps the count of three true.
  if (std::none_of(set.begin(), set.end(), [g](const auto& h) { return h.get() == g; })) set.emplace_back(g);
  CheckWin();
}

// Leaving starts no check and stops none; a pending one will see the shorter list.
void Level247::Exit(std::size_t bowl, engine::Collider2D& other) {
  auto& set = bowlContents[bowl];
  engine::GameObject* g = &other.gameObject();
  set.erase(std::remove_if(set.begin(), set.end(), [g](const auto& h) { return h.get() == g; }), set.end());
}

void Level247::CheckWin() {
  // Dropping the pending check makes the delay run from the latest entry: fruit entering at 0 s
  // and 0.6 s gives one check, at 1.6 s.
  lastCheckWinCoroutine.stop();
  lastCheckWinCoroutine = ExtensionMethods::WaitAndDo(this, kCheckDelay, [this] {
    // Fruit still shifting in a bowl after the win would show a second
    // effect and pass the level again.
    if (solved_ || !Sorted()) return;
    solved_ = true;
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  });
}

bool Level247::Sorted() const {
  for (const auto& set : bowlContents) {
    // A fourth object fails the bowl just as a missing one does. Passing this test also means
    // front() has an element to return.
    if (set.size() != kPerBowl) return false;
    const engine::GameObject* first = set.front().get();
    for (const auto& h : set) {
      const engine::GameObject* g = h.get();
      // Names are compared within one bowl only, so two bowls may hold the same kind. An object
      // destroyed while listed fails its bowl.
      if (!first || !g || g->name() != first->name()) return false;
    }
  }
  return true;
}

void register_level247(engine::TypeRegistry& r) {
  r.type<Level247>("Level247").field("bowls", &Level247::bowls).method("CheckWin", &Level247::CheckWin);
}
