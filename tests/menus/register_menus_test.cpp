// Every menu component of this layer is registered, and installMenuLinks
// puts the popups' link on the context.
#include <gtest/gtest.h>

#include "core/menu_links.h"
#include "core/register_core_types.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"
#include "menus/menus.h"
#include "support/game_harness.h"

namespace {

TEST(MenusTypes, EveryMenuComponentIsRegisteredWithAFactory) {
  harness::Game game;  // a context for the links
  engine::TypeRegistry r;
  engine::registerEngineTypes(r);
  registerCoreTypes(r);
  MenuLinks::current().popups.reset();
  registerMenusTypes(r);
  installMenuLinks();
  for (const char* name :
       {"SlidingMenu", "StoryButton", "FeedbackCollector", "FeedbackControllerButton", "StartPanel", "LevelsPanel",
        "LevelsPanel_ForwButton", "LevelPage", "LevelPanel_LevelButton", "ShowHintPanel", "ShowHint2Panel",
        "SkipLevelPanel", "WatchAdPanel", "TopPanel", "LevelBottomPanel", "CoinsPanel"}) {
    const engine::TypeInfo* t = r.find(name);
    ASSERT_TRUE(t) << name;
    ASSERT_TRUE(t->create) << name;
    EXPECT_TRUE(t->isInstance(*t->create())) << name;
  }
  EXPECT_TRUE(MenuLinks::current().popups);
}

}  // namespace
