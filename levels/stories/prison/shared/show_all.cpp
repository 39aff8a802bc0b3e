/*
 * Gives each live object of a list the same active state.
 */
#include "levels/stories/prison/shared/show_all.h"

#include "engine/object/game_object.h"

void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on) {
  for (const auto& h : objects)
    if (engine::GameObject* g = h.get()) g->setActive(on);
}
