#include "app/game_modules.h"

#include "levels/main/register_main_level_types.h"

// The one list of the layers above the core. The menus come first, once
// menus/ has them: {"menus", registerMenuTypes, installMenuLinks}, where
// installMenuLinks(ctx) sets the implementations of core/menu_links.h on
// MenuLinks::current(). Story packs follow the main levels, each with
// levels = true.
std::vector<GameModule> gameModules() {
  return {
      {.name = "levels/main", .registerTypes = registerMainLevelTypes, .levels = true},
  };
}
