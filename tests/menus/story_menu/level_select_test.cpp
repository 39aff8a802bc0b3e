// Level select: the current story's levels on pages of five.
#include <string>

#include "engine/ui/image.h"
#include "menus/story_menu/level_select.h"
#include "tests/menus/menus_fixture.h"

namespace {

class LevelSelectTest : public menus_test::MenusTest {
 public:
  // Uses the test lists and not the shipped ones, so the cases can state exact page and level
  // counts.
  LevelSelectTest() : MenusTest(menus_test::testLists()) {}

 protected:
  // The story and its unlocked level are set between the two loads, because the Levels scene
  // builds its pages from them. lastUnlocked is a play index starting at 1.
  void open(Story story, int lastUnlocked) {
    game.loadScene("StartScreen");
    gm().currentStory = story;
    gm().SetLastUnlockedLevel(story, lastUnlocked);
    game.loadScene("Levels");
    game.frames(1);
  }
  LevelsPanel& panel() { return component<LevelsPanel>("Canvas/LevelsPanel"); }
  template <class T>
  static T& need(T* p) {
    // A missing part throws, which fails the case with a message where following the null pointer
    // would crash the whole test run.
    if (!p) throw std::runtime_error("missing page part");
    return *p;
  }
  engine::GameObject& page(int i) { return need(panel().pages.at(static_cast<size_t>(i)).get()); }
  LevelPage& pageOf(int i) { return need(page(i).getComponent<LevelPage>()); }
  // Returns -1 when no page is active, and records a failure if more than one is.
  int shownPage() {
    int found = -1;
    for (int i = 0; i < static_cast<int>(panel().pages.size()); ++i)
      if (page(i).activeSelf()) {
        EXPECT_EQ(found, -1) << "two pages shown";
        found = i;
      }
    return found;
  }
  LevelPanel_LevelButton& button(int page, int j) { return need(pageOf(page).buttons.at(static_cast<size_t>(j)).get()); }
  // Counts only active buttons, since a page that is not full hides the ones it does not need.
  int shownButtons(int i) {
    int n = 0;
    for (auto& b : pageOf(i).buttons) n += need(b.get()).gameObject().activeSelf();
    return n;
  }
  engine::GameObject& back(int i) { return need(pageOf(i).backButton.get()).gameObject(); }
  engine::GameObject& forward(int i) { return need(pageOf(i).forwardButton.get()).gameObject(); }
};

TEST_F(LevelSelectTest, PagesFollowTheListAndTheUnlockedLevel) {
  // The page shown is (lastUnlocked - 1) / 5 in whole numbers: 5 gives page 0 and 6 gives page 1.
  // A finished Tom has 21, which would be page 4, but his 20 levels fill only pages 0 to 3.
  // Emily's 21 levels do have a page 4, holding 21 - 20 = 1 button.
  const struct {
    Story story;
    int lastUnlocked;
    int pages, shown, lastPageButtons;
  } cases[] = {
      {Story::Tom, 1, 4, 0, 5},      // 22 entries: 20 levels
      {Story::Tom, 5, 4, 0, 5},      {Story::Tom, 6, 4, 1, 5},
      {Story::Tom, 21, 4, 3, 5},     // finished: clamped to the last page
      {Story::Emily, 21, 5, 4, 1},   // 23 entries: 21 levels, one on the fifth page
      {Story::Joe, 3, 1, 0, 5},      // 5 levels
      {Story::Agent, 6, 2, 1, 1},    // 6 levels
      {Story::Family, 1, 0, -1, 0},  // no playable level: no page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << storyName(c.story) << " " << c.lastUnlocked);
    open(c.story, c.lastUnlocked);
    ASSERT_EQ(static_cast<int>(panel().pages.size()), c.pages);
    EXPECT_EQ(shownPage(), c.shown);
    // Without pages there is nothing left to look at, and page(0) would throw.
    if (c.pages == 0) continue;
    EXPECT_EQ(shownButtons(c.pages - 1), c.lastPageButtons);
    // The first page has no back button, the last no forward button.
    EXPECT_FALSE(back(0).activeSelf());
    EXPECT_FALSE(forward(c.pages - 1).activeSelf());
    if (c.pages > 1) {
      EXPECT_TRUE(forward(0).activeSelf());
      EXPECT_TRUE(back(c.pages - 1).activeSelf());
    }
    // Page i holds levels 5i + 1 to 5i + 5.
    EXPECT_EQ(button(c.pages - 1, 0).level, 5 * (c.pages - 1) + 1);
  }
}

TEST_F(LevelSelectTest, ForwardAndBackTurnThePages) {
  open(Story::Tom, 1);
  tap("Canvas/LevelsPanel/LevelPage/Forward");
  EXPECT_EQ(shownPage(), 1);
  game.input().tap(forward(1));
  EXPECT_EQ(shownPage(), 2);
  game.input().tap(back(2));
  EXPECT_EQ(shownPage(), 1);
}

TEST_F(LevelSelectTest, LockedLevelsAreInertAndUnlockedOnesOpen) {
  open(Story::Tom, 2);
  // The button index starts at 0 and levels at 1, so button(0, 1) is level 2, the last one
  // unlocked.
  EXPECT_TRUE(button(0, 1).isEnabled);
  EXPECT_FALSE(button(0, 2).isEnabled);
  EXPECT_EQ(component<engine::Image>("Canvas/LevelsPanel/LevelPage/Level3/Icon").sprite(), "emoji:🔒");
  EXPECT_EQ(text("Canvas/LevelsPanel/LevelPage/Level3/Caption"), "LEVEL 3");
  game.input().tap(button(0, 2).gameObject());
  // Leaves time for a wrongly started load to show before the scene is checked.
  game.frames(5);
  EXPECT_EQ(game.activeScene(), "Levels");
  EXPECT_EQ(gm().currentLevel(), 0);

  game.input().tap(button(0, 1).gameObject());
  ASSERT_TRUE(game.runUntilScene("Tom101"));
  // The play index is 2 although the scene is numbered 101; the list maps one to the other.
  EXPECT_EQ(gm().currentLevel(), 2);
}

// n is the level number, counted from 1, and the path reaches the first page only.
std::string icon(int n) { return "Canvas/LevelsPanel/LevelPage/Level" + std::to_string(n) + "/Icon"; }

TEST_F(LevelSelectTest, SkippedLevelsAreMarkedUntilSolved) {
  game.loadScene("StartScreen");
  gm().currentStory = Story::Tom;
  // No story is passed, so currentStory must be set before this call. The mark also has to survive
  // the scene loads in open().
  gm().SetLevelSkipped(1);
  open(Story::Tom, 3);
  EXPECT_EQ(component<engine::Image>(icon(1)).sprite(), "emoji:⏭️");
  EXPECT_TRUE(shown("Canvas/LevelsPanel/LevelPage/Level1/Skipped"));
  EXPECT_FALSE(shown("Canvas/LevelsPanel/LevelPage/Level2/Skipped"));

  gm().SetLevelNotSkipped(1);
  // The button does not have to wait for a reload: UpdateSelf reads the stored state again and
  // repaints it.
  button(0, 0).UpdateSelf();
  EXPECT_EQ(component<engine::Image>(icon(1)).sprite(), "emoji:✅");
  EXPECT_FALSE(shown("Canvas/LevelsPanel/LevelPage/Level1/Skipped"));
}

// Solved levels, the one to play next and the locked ones each look their own.
TEST_F(LevelSelectTest, SolvedLevelsStandApartFromTheOneToPlayAndTheLockedOnes) {
  // With 3 as the last unlocked level, 1 and 2 count as solved, 3 is the one to play and 4 is
  // locked.
  open(Story::Tom, 3);
  EXPECT_EQ(component<engine::Image>(icon(1)).sprite(), "emoji:✅");
  EXPECT_EQ(component<engine::Image>(icon(2)).sprite(), "emoji:✅");
  EXPECT_EQ(component<engine::Image>(icon(3)).sprite(), "emoji:🟢");
  EXPECT_EQ(component<engine::Image>(icon(4)).sprite(), "emoji:🔒");
  EXPECT_TRUE(button(0, 1).isEnabled) << "a solved level opens again";
}

TEST_F(LevelSelectTest, CloseGoesBackToTheLevelThePlayerCameFrom) {
  // Opens level 2 and not 1, so that returning to the story's first level by default would be
  // noticed.
  openLevel(Story::Tom, 2);
  tap("Canvas/LevelChrome/TopBar/LevelsButton");
  ASSERT_TRUE(game.runUntilScene("Levels"));
  game.frames(1);
  EXPECT_EQ(shownPage(), 0);
  tap("Canvas/CloseButton");
  ASSERT_TRUE(game.runUntilScene("Tom101"));
  EXPECT_EQ(gm().currentLevel(), 2);
}

}  // namespace
