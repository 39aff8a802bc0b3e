#include "app/game_modules.h"

#include "levels/level_packs.h"
#include "menus/menus.h"

#include <utility>

// The one list of the layers above the core, in registration order: each
// entry names its registration and, for the menus, the install that sets
// their implementations of core/menu_links.h on MenuLinks::current(). The
// level packs follow, levels/main first, each with levels = true.
std::vector<GameModule> gameModules() {
  std::vector<GameModule> modules = {
      {.name = "menus", .registerTypes = registerMenusTypes, .install = [](engine::Context&) { installMenuLinks(); }},
  };
  for (GameModule& m : levelPackModules()) modules.push_back(std::move(m));
  return modules;
}
