// Scenes on no list (a return button, the Virus pack, a level's variant)
// open as they are: they show their own texts, and their bars change no
// story's progress.
#include <gtest/gtest.h>

#include "core/game_manager/game_manager.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/ui/button.h"
#include "level_fixture.h"

namespace {

using level_test::LevelTest;

constexpr const char* kLoose = "Tom999";

class LooseScene : public LevelTest {
 protected:
  GameManager& gm() { return *GameManager::instance(); }
  std::string levelText(const std::string& path) {
    auto text = component<LocalizeMe>(path).BuildText("");
    return text ? *text : std::string("(none)");
  }
};

TEST_F(LooseScene, ShowsItsOwnQuestionAndTipsNotTheStoredLevels) {
  open(kLoose);
  ASSERT_NE(gm().currentLevelLocal(), kLoose);
  EXPECT_EQ(gm().levelOnShow(), kLoose);
  EXPECT_EQ(levelText("Canvas/Level/Question"), Strings::cur().at(std::string("question_") + kLoose));
}

TEST_F(LooseScene, ItsSkipIsRefusedAndChargesNothing) {
  open(kLoose);
  gm().coins(100);
  const Story story = gm().currentStory;
  const int current = gm().currentLevel(), unlocked = gm().GetLastUnlockedLevel(story);
  tap("Canvas/LevelChrome/BottomBar/SkipButton");
  game.advance(0.4);
  component<engine::Button>("Canvas/LevelChrome/SkipLevelPanel/Card/SkipButton").onClick().invoke();
  game.advance(1);
  EXPECT_EQ(game.activeScene(), kLoose);
  EXPECT_EQ(gm().coins(), 100);
  EXPECT_EQ(gm().currentLevel(), current);
  EXPECT_EQ(gm().GetLastUnlockedLevel(story), unlocked);
  EXPECT_FALSE(gm().IsLevelSkipped(current));
  EXPECT_EQ(passes(), 0);
}

// A level opened on the road keeps showing the current level's texts.
TEST_F(LooseScene, ALevelOnAListShowsTheCurrentLevelsTexts) {
  const std::string first = std::string(storyName(Story::Tom)) + std::to_string(Strings::levels().at(Story::Tom).at(1));
  open(first);
  EXPECT_EQ(gm().currentLevelLocal(), first);
  EXPECT_EQ(gm().levelOnShow(), first);
}

}  // namespace
