// Level82 through its scene: six taps hand out the labels 1 to 6, and only
// the row read 6 5 4 3 2 1 wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/0xx/level82.h"
#include "levels/level_fixture.h"

namespace level82_test {

using level_test::LevelTest;

// Taps the six buttons in chosen orders and checks the labels shown, the level's own record of
// them and the resulting effect. In that record, sel has one entry per button holding its label
// less one, or -1 for none, and lastNum is the last label handed out. A wrong row clears both for
// another try, while a winning row keeps them.
const std::string L = "Canvas/Level/";

std::string button(int n) { return L + "Button" + std::to_string(n); }
std::string number(int n) { return L + "Number" + std::to_string(n); }

class Level82Test : public LevelTest {
 protected:
  void SetUp() override { open("Family182"); }
  Level82& level() { return component<Level82>("Canvas/Level"); }
  void tapAll(const std::vector<int>& order) {
    for (int b : order) {
      tap(button(b));
      game.frames(2);
    }
  }
  void expectCleared() {
    EXPECT_EQ(level().lastNum, 0);
    EXPECT_EQ(level().sel, std::vector<int>(6, -1));
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(object(number(n)).activeSelf()) << n;
  }
};

TEST_F(Level82Test, EachTapPutsTheNextLabelOnTheButtonAndALabelledButtonIgnoresTaps) {
  expectCleared();
  // Button 3 takes label 1, its second tap is ignored and button 5 takes label 2. So sel[2] is 0,
  // sel[4] is 1 and lastNum is 2, not 3.
  tapAll({3, 3, 5});
  EXPECT_EQ(level().lastNum, 2);
  EXPECT_EQ(level().sel, (std::vector<int>{-1, -1, 0, -1, 1, -1}));
  EXPECT_TRUE(object(number(1)).activeSelf());
  EXPECT_TRUE(object(number(2)).activeSelf());
  EXPECT_FALSE(object(number(3)).activeSelf());
  for (auto [label, on] : {std::pair{1, 3}, std::pair{2, 5}}) {
    engine::Vec3 p = object(number(label)).transform().position(), q = object(button(on)).transform().position();
    EXPECT_NEAR(p.x, q.x, 0.01f) << label;
    EXPECT_NEAR(p.y, q.y, 0.01f) << label;
  }
}

struct WrongOrder {
  const char* name;
  std::vector<int> order;
};

class Level82Wrong : public Level82Test, public ::testing::WithParamInterface<WrongOrder> {};

TEST_P(Level82Wrong, IsJudgedOnlyAtTheSixthLabelThenClearsForANewTry) {
  const std::vector<int>& order = GetParam().order;
  // Holds back the last tap, so that five labels can be seen to bring no verdict even when the row
  // is already wrong.
  tapAll(std::vector<int>(order.begin(), order.end() - 1));
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(level().lastNum, 5);
  tap(button(order.back()));
  game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_TRUE(correct().empty());
  expectCleared();
  // While the effect still plays the right order wins.
  tapAll({6, 5, 4, 3, 2, 1});
  EXPECT_EQ(correct().size(), 1u);
  // The win effect comes first and the pass later, so none is counted until the game runs on.
  EXPECT_EQ(passes(), 0);
  EXPECT_GT(runUntilPassed(), 0);
}

// Each list is the order of tapping, not the row as read. Tapping 6, 5, 4, 3, 1, 2 gives button 1
// label 5 and button 2 label 6, so the row reads 5 6 4 3 2 1.
INSTANTIATE_TEST_SUITE_P(Orders, Level82Wrong,
                         ::testing::Values(WrongOrder{"LeftToRight", {1, 2, 3, 4, 5, 6}},
                                           WrongOrder{"FirstButtonFirst", {1, 6, 5, 4, 3, 2}},
                                           WrongOrder{"LastTwoSwapped", {6, 5, 4, 3, 1, 2}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Level82Test, RightToLeftWinsOnceAndLaterTapsChangeNothing) {
  tapAll({6, 5, 4, 3, 2, 1});
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // Button 1 is tapped last and gets label 6, stored as 5; button 6 is tapped first and stores 0.
  EXPECT_EQ(level().sel, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  tapAll({6, 5, 4, 3, 2, 1});
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(level().lastNum, 6);
  EXPECT_GT(runUntilPassed(), 0);
  // One more second after the pass would let a second one show.
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level82_test
