// The app's --scene NAME.
#include <gtest/gtest.h>

#include "core/game_manager/flow_fixture.h"
#include "core/game_manager/scene_lookup.h"

using flow_test::count;

namespace {

struct LookupCase {
  const char* name;
  const char* scene;
  // The numeric value of Story, which the test casts back.
  int story;  // -1: on no list
  int index;
};

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FindsTheStoryAndIndex) {
  harness::Game game;
  const LookupCase& c = GetParam();
  SceneLookup found = lookUpScene(c.scene);
  // For a name on no list only the missing story counts; the index is not looked at.
  if (c.story < 0) {
    EXPECT_FALSE(found.story);
  } else {
    ASSERT_TRUE(found.story);
    EXPECT_EQ(*found.story, static_cast<Story>(c.story));
    EXPECT_EQ(found.index, c.index);
  }
}

// Joe13 shows that the number is looked up in the list, giving index 2. Tom0 and Tom999 are the
// list's start and end entries and count as no level. SmithJoe221 belongs to story 9 although Joe
// is a story of its own.
INSTANTIATE_TEST_SUITE_P(
    Names, Lookup,
    ::testing::Values(LookupCase{"FirstLevel", "Tom1", 0, 1}, LookupCase{"LastPlayable", "Tom3", 0, 3},
                      LookupCase{"NumberIsNotIndex", "Joe13", 2, 2},
                      LookupCase{"StoryNamesThatShareAStart", "SmithJoe221", 9, 1},
                      LookupCase{"TheStartEntry", "Tom0", -1, 0},
                      LookupCase{"TheNeverPlayedEntry", "Tom999", -1, 0},
                      LookupCase{"AMenuScene", "Settings", -1, 0},
                      LookupCase{"CaseMatters", "tom1", -1, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(OpenSceneByName, ALevelOpensAsThatStorysLevelWithTheManagersMadeFirst) {
  harness::Game game;
  // No manager exists yet at this point, so the one that opens the level must be made on the way
  // there.
  ASSERT_EQ(GameManager::instance(), nullptr);
  game.openScene("Joe13");
  ASSERT_TRUE(game.runUntilScene("Joe13")) << game.scenes().lastError();
  GameManager& gm = game.gameManager();
  EXPECT_EQ(gm.currentStory, Story::Joe);
  EXPECT_EQ(gm.currentLevel(), 2);
  EXPECT_EQ(gm.lastPlayedStory(), Story::Joe);
  EXPECT_EQ(game.services().social->events, (std::vector<std::string>{"Level_Started_EN_Joe_002"}));
  game.frames(1);
  EXPECT_TRUE(gm.levelOpen());
  // Index 2 is Joe's last playable level, so passing it leads to FinalLevel and unlocks index 3.
  gm.LevelPassed();
  EXPECT_TRUE(game.runUntilScene("FinalLevel"));
  EXPECT_EQ(gm.GetLastUnlockedLevel(Story::Joe), 3);
}

TEST(OpenSceneByName, ASceneOnNoListLoadsAsItIsAndBringsTheManagersIn) {
  harness::Game game;
  game.openScene("Settings");
  game.frames(1);
  EXPECT_EQ(game.activeScene(), "Settings");
  GameManager& gm = game.gameManager();
  EXPECT_FALSE(gm.levelOpen());
  // A scene opened as it is counts as no level start, so no event may be sent.
  EXPECT_TRUE(game.services().social->events.empty());
  EXPECT_TRUE(game.ctx().find("AudioManager"));
}

}  // namespace
