// The sled dogs: swapped into their harness rows, each pair wears its harness
// and the whip sends the sled off; with a pair wrong the whip only cracks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/betty/betty17.h"

namespace betty17_test {

using level_test::DragTest;

class Betty17Test : public DragTest {
 public:
  using DragTest::at;
  using DragTest::drag;
  Betty17Test() { open("Betty17"); }
  static std::string dog(int k) { return "Canvas/Level/Dog" + std::to_string(k); }
  Betty17& level() { return component<Betty17>("Canvas/Level"); }
  void swap(int a, int b) {
    drag(dog(a), dog(b));
    game.advance(0.6);
  }
  void whip() {
    tap("Canvas/Level/Go");
    game.advance(0.8);
  }
  std::vector<bool> harnessed() { return {level().is1, level().is2, level().is3}; }
};

TEST_F(Betty17Test, AllPairsHarnessedTheWhipSendsTheSledOffOnce) {
  swap(1, 2);
  swap(4, 3);
  EXPECT_EQ(harnessed(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(sprite(dog(0)), "emoji:🐕");
  EXPECT_EQ(sprite(dog(3)), "emoji:🐩");
  const float sled = anchored("Canvas/Level/Sled").x;
  whip();
  EXPECT_EQ(sprite(dog(5)), "emoji:🦮");
  EXPECT_FALSE(dragEnabled(dog(0)));
  EXPECT_GT(anchored("Canvas/Level/Sled").x, sled) << "the sled sets off";
  expectPassesOnce();
}

// Swaps in turn and the pairs harnessed after them: the rows are places 0
// and 2, 1 and 4, 3 and 5, either way round.
struct SwapCase {
  const char* name;
  std::vector<std::pair<int, int>> swaps;
  std::vector<bool> harnessed;
};

TEST_F(Betty17Test, APairSideBySideInARowIsHarnessed) {
  const SwapCase kCases[] = {
      {"AsTheyStand", {}, {false, false, false}},
      {"TheFirstPair", {{1, 2}}, {true, false, false}},
      {"AllThree", {{1, 2}, {4, 3}}, {true, true, true}},
      {"Mirrored", {{1, 2}, {4, 3}, {0, 1}, {5, 4}}, {true, true, true}},
      {"UndoneAgain", {{1, 2}, {1, 2}}, {false, false, false}},
  };
  for (const SwapCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Betty17");
    game.frames(1);
    for (const auto& [a, b] : c.swaps) swap(a, b);
    EXPECT_EQ(harnessed(), c.harnessed);
  }
}

TEST_F(Betty17Test, ADogDroppedOnNoDogGoesBackToItsPlace) {
  const engine::Vec2 home = anchored(dog(0));
  drag(dog(0), at(dog(0)) + engine::Vec2{-60, 90});  // above its row, clear of the others
  game.advance(0.6);
  EXPECT_NEAR(anchored(dog(0)).x, home.x, 0.5);
  EXPECT_NEAR(anchored(dog(0)).y, home.y, 0.5);
  EXPECT_EQ(level().poses[&object(dog(0))], 0);
}

TEST_F(Betty17Test, TheWhipWithAPairWrongOnlyCracks) {
  swap(1, 2);
  const float sled = anchored("Canvas/Level/Sled").x;
  whip();
  EXPECT_TRUE(component<ButtonExtended>("Canvas/Level/Go").interactable);
  EXPECT_FLOAT_EQ(anchored("Canvas/Level/Sled").x, sled);
  EXPECT_TRUE(dragEnabled(dog(0)));
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace betty17_test
