#include "app/game_modules.h"

#include "levels/main/register_main_level_types.h"
#include "menus/services/register_service_types.h"

// The one list of the layers above the core, in registration order. A menus
// module adds its entry here: {name, its registerXTypes, an install that sets
// its implementations of core/menu_links.h on MenuLinks::current()}. Story
// packs follow the main levels, each with levels = true.
std::vector<GameModule> gameModules() {
  return {
      {.name = "menus/services",
       .registerTypes = registerServiceTypes,
       .install = [](engine::Context&) { installServiceLinks(); }},
      {.name = "levels/main", .registerTypes = registerMainLevelTypes, .levels = true},
  };
}
