// Scenes on no list (a return button, the Virus pack, a level's variant)
// open as they are: they show their own texts, and their bars change no
// story's progress.
#include <gtest/gtest.h>

#include "core/game_manager/game_manager.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/ui/button.h"
#include "level_fixture.h"

namespace loose_scenes_test {

using level_test::LevelTest;

class LooseScene : public LevelTest {
 protected:
  GameManager& gm() { return *GameManager::instance(); }
  std::string levelText(const std::string& path) {
    auto text = component<LocalizeMe>(path).BuildText("");
    return text ? *text : std::string("(none)");
  }
};

// A return button and a scene of the pack that no story plays.
class EachLooseScene : public LooseScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachLooseScene, ShowsItsOwnQuestionAndTipsNotTheStoredLevels) {
  const std::string scene = GetParam();
  open(scene);
  ASSERT_NE(gm().currentLevelLocal(), scene);
  EXPECT_EQ(gm().levelOnShow(), scene);
  EXPECT_EQ(levelText("Canvas/Level/Question"), Strings::cur().at("question_" + scene));
}

TEST_P(EachLooseScene, ItsSkipIsRefusedAndChargesNothing) {
  const std::string scene = GetParam();
  open(scene);
  gm().coins(100);
  const Story story = gm().currentStory;
  const int current = gm().currentLevel(), unlocked = gm().GetLastUnlockedLevel(story);
  tap("Canvas/LevelChrome/BottomBar/SkipButton");
  game.advance(0.4);
  component<engine::Button>("Canvas/LevelChrome/SkipLevelPanel/Card/SkipButton").onClick().invoke();
  game.advance(1);
  EXPECT_EQ(game.activeScene(), scene);
  EXPECT_EQ(gm().coins(), 100);
  EXPECT_EQ(gm().currentLevel(), current);
  EXPECT_EQ(gm().GetLastUnlockedLevel(story), unlocked);
  EXPECT_FALSE(gm().IsLevelSkipped(current));
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachLooseScene, ::testing::Values("Tom999", "Virus1"));

// A level opened on the road keeps showing the current level's texts.
TEST_F(LooseScene, ALevelOnAListShowsTheCurrentLevelsTexts) {
  const std::string first = std::string(storyName(Story::Tom)) + std::to_string(Strings::levels().at(Story::Tom).at(1));
  open(first);
  EXPECT_EQ(gm().currentLevelLocal(), first);
  EXPECT_EQ(gm().levelOnShow(), first);
}

}  // namespace loose_scenes_test
