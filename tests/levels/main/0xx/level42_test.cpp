// Seven numbers tapped from the smallest up, the level's own number first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/0xx/level42.h"
#include "levels/level_fixture.h"

namespace level42_test {

using level_test::LevelTest;

// Taps the seven buttons by index and reads back how the level tracks them: sel holds each
// button's place in the tapping order, -1 for none, lastNum counts the places given out, and
// numbered markers show them on screen. OK then judges the taps: a wrong answer clears all of this
// and leaves OK usable, while the right one brings a single correct effect and a pass. The
// required order is checked on its own against the numbers shown.
const std::string L = "Canvas/Level/";

// Button 4 is the board with the level's own number; the others are named by index, so button 5 is
// Number5.
std::string button(int i) { return i == 4 ? L + "LevelNumber" : L + "Number" + std::to_string(i); }

class Level42Test : public LevelTest {
 protected:
  std::string question() { return component<engine::Label>(L + "Question").text(); }
  std::string text(const std::string& key) { return Strings::cur().at(key); }
  void tapAll(const std::vector<int>& taps) {
    for (int i : taps) {
      tap(button(i));
      game.frames(2);
    }
  }
  int markersShown() {
    int n = 0;
    for (int k = 1; k <= 7; ++k) n += object(L + "Marker" + std::to_string(k)).activeSelf();
    return n;
  }
};

TEST_F(Level42Test, TheRequiredOrderIsTheNumbersShownFromTheSmallestUp) {
  open("Emily142");
  const int level = GameManager::instance()->currentLevel();
  EXPECT_EQ(component<engine::Label>(L + "LevelNumber/Number").text(), std::to_string(level));
  std::vector<int> byTap(7);
  // Turns kOrder round, from the place of each button to the button at each place: button 5 is
  // tapped fourth, so kOrder[5] is 3 and byTap[3] becomes 5.
  for (int i = 0; i < 7; ++i) byTap[static_cast<size_t>(Level42::kOrder[static_cast<size_t>(i)])] = i;
  int previous = -1;
  for (int i : byTap) {
    int shown = i == 4 ? level : std::stoi(component<engine::Label>(button(i) + "/Caption").text());
    // Strictly greater, so two buttons showing the same number would fail too; starting from -1
    // lets a first number of 0 pass.
    EXPECT_GT(shown, previous) << "button " << i;
    previous = shown;
  }
}

TEST_F(Level42Test, MarkersFollowTheTapsAndARepeatedTapChangesNothing) {
  open("Emily142");
  EXPECT_EQ(question(), "Tap all seven numbers from the smallest to the largest, then press OK.");
  tapAll({4});
  EXPECT_EQ(question(), text("custom1_Emily142"));
  // Button 4 is tapped for the second time here and button 0 twice over, yet only two places are
  // given out: 0 to button 4 and 1 to button 0.
  tapAll({4, 0, 0});
  auto& level = component<Level42>("Canvas/Level");
  EXPECT_EQ(level.lastNum, 2);
  EXPECT_EQ(level.sel, (std::vector<int>{1, -1, -1, -1, 0, -1, -1}));
  EXPECT_EQ(markersShown(), 2);
  for (auto [marker, at] : {std::pair{1, 4}, std::pair{2, 0}}) {
    engine::Vec3 m = object(L + "Marker" + std::to_string(marker)).transform().position();
    engine::Vec3 b = object(button(at)).transform().position();
    EXPECT_NEAR(m.x, b.x, 0.01f);
    EXPECT_NEAR(m.y, b.y, 0.01f);
  }
}

struct WrongCase {
  const char* name;
  std::vector<int> taps;
};

class Level42Wrong : public Level42Test, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(Level42Wrong, IsAnsweredAndThePlayerStartsOver) {
  open("Emily142");
  tapAll(GetParam().taps);
  tap(L + "Ok");
  game.frames(2);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_EQ(markersShown(), 0);
  EXPECT_EQ(question(), "Tap all seven numbers from the smallest to the largest, then press OK.");
  auto& level = component<Level42>("Canvas/Level");
  EXPECT_EQ(level.lastNum, 0);
  EXPECT_EQ(level.sel, std::vector<int>(7, -1));
  EXPECT_TRUE(interactable(L + "Ok"));
  EXPECT_TRUE(correct().empty());

  // Places left over from the wrong answer would turn some of these taps into repeats, which are
  // ignored, and the right order could not win.
  tapAll({4, 0, 1, 5, 3, 2, 6});
  tap(L + "Ok");
  game.frames(2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_GT(runUntilPassed(), 0);
}

// SixTaps is the right order cut short, and TheBoardOnly is the right order without button 4.
INSTANTIATE_TEST_SUITE_P(
    Answers, Level42Wrong,
    ::testing::Values(WrongCase{"Nothing", {}}, WrongCase{"SixTaps", {4, 0, 1, 5, 3, 2}},
                      WrongCase{"TheBoardOnly", {0, 1, 5, 3, 2, 6}},
                      WrongCase{"ButtonOrder", {0, 1, 2, 3, 4, 5, 6}},
                      WrongCase{"LastTwoSwapped", {4, 0, 1, 5, 3, 6, 2}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Level42Test, TheRightOrderWinsOnceAndOkIsDone) {
  open("Emily142");
  tapAll({4, 0, 1, 5, 3, 2, 6});
  EXPECT_EQ(markersShown(), 7);
  tapAll({6, 2});  // all numbered: refused, the question keeps its custom text
  EXPECT_EQ(question(), text("custom1_Emily142"));
  tap(L + "Ok");
  game.frames(2);
  EXPECT_EQ(markersShown(), 0);
  EXPECT_FALSE(interactable(L + "Ok"));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // After the win neither OK nor a button may add an effect, right or wrong.
  tap(L + "Ok");
  tapAll({4});
  game.frames(2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level42_test
