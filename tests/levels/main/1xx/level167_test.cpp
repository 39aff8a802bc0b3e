// Level167 through its scene: five invisible buttons over a garden, each
// showing the kitten hidden there; the fifth distinct find wins.
#include "levels/main/1xx/level167.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace level167_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
std::string Hidden(int i) { return L + "Hidden" + std::to_string(i); }

class Level167Test : public DragTest {
 protected:
  void SetUp() override { open("Prison267"); }
  Level167& level() { return component<Level167>("Canvas/Level"); }
  bool kittenShown(int i) { return object(Hidden(i) + "/Kitten").activeSelf(); }
};

TEST_F(Level167Test, TheButtonsAreInvisibleAndTheKittensHidden) {
  EXPECT_EQ(level().btns.size(), 5u);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(component<engine::Image>(Hidden(i)).color().a, 0) << i;
    EXPECT_FALSE(kittenShown(i)) << i;
  }
}

// Taps in the order given (repeats included): how many were found before
// the last tap, and whether the last one wins.
struct FindCase {
  const char* name;
  std::vector<int> taps;
  int found;
  bool wins;
};

class Level167Finds : public Level167Test, public ::testing::WithParamInterface<FindCase> {};

TEST_P(Level167Finds, EachDistinctFindCountsOnceAndTheLastOneWins) {
  const FindCase& c = GetParam();
  std::vector<bool> tapped(6, false);
  for (int i : c.taps) {
    tap(Hidden(i));
    game.advance(0.2);
    tapped[i] = true;
    EXPECT_TRUE(kittenShown(i)) << i;
    EXPECT_FALSE(component<engine::Image>(Hidden(i)).raycastTarget()) << i;
  }
  EXPECT_EQ(level().count, c.found);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(kittenShown(i), tapped[i]) << i;
  EXPECT_TRUE(wrong().empty());
  if (!c.wins) {
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  tap(Hidden(c.taps.back()));  // a further tap after the win changes nothing
  game.advance(0.2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(level().count, 5);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Taps, Level167Finds,
    ::testing::Values(FindCase{"AllFiveInOrder", {1, 2, 3, 4, 5}, 5, true},
                      FindCase{"AllFiveBackwards", {5, 4, 3, 2, 1}, 5, true},
                      FindCase{"FourAreNotEnough", {1, 2, 3, 4}, 4, false},
                      FindCase{"RepeatsCountOnce", {2, 2, 3, 3, 3, 1}, 3, false},
                      FindCase{"TheFifthDistinctAfterRepeatsWins", {1, 1, 2, 3, 2, 4, 5}, 5, true}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace level167_test
