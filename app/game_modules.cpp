#include "app/game_modules.h"

#include "levels/main/register_main_level_types.h"
#include "menus/menus.h"

// The one list of the layers above the core, in registration order: each
// entry names its registration and, for the menus, the install that sets
// their implementations of core/menu_links.h on MenuLinks::current(). Story
// packs follow the main levels, each with levels = true.
std::vector<GameModule> gameModules() {
  return {
      {.name = "menus", .registerTypes = registerMenusTypes, .install = [](engine::Context&) { installMenuLinks(); }},
      {.name = "levels/main", .registerTypes = registerMainLevelTypes, .levels = true},
  };
}
