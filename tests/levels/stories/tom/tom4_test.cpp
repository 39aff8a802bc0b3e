// Tom4 through its scene: a ball of yarn dragged onto another merges with
// it, the one not smaller swallowing the other and growing; the fourth
// merge makes Tom smile and wins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/drag_fixture.h"

namespace tom4_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Tom = Level + "/Tom";
std::string ball(int i) { return Level + "/Ball" + std::to_string(i); }

class Tom4Test : public DragTest {
 protected:
  void SetUp() override {
    merge = sound("tom_ball_merge", 10);
    open("Tom4");
  }
  // Drags ball `from` towards `onto` until the two touch (both stop
  // following fingers), then lets the merge finish.
  void mergeInto(int from, int onto) {
    ASSERT_TRUE(slideUntil(ball(from), ball(onto), [&] { return !dragEnabled(ball(from)); }))
        << "Ball" << from << " onto Ball" << onto;
    game.advance(0.6f);
  }
  int shown() {
    int n = 0;
    for (int i = 1; i <= 6; ++i) n += object(ball(i)).activeSelf();
    return n;
  }
  float size(int i) { return object(ball(i)).transform().localScale().x; }
  std::shared_ptr<engine::AudioClip> merge;
};

TEST_F(Tom4Test, TwoEqualBallsMergeOnceAndTheSurvivorGrowsOneStep) {
  mergeInto(1, 2);
  EXPECT_EQ(shown(), 5);
  EXPECT_EQ(playing(merge), 1);
  const int survivor = object(ball(1)).activeSelf() ? 1 : 2;
  EXPECT_NEAR(size(survivor), 0.65f, 1e-4f);
  EXPECT_TRUE(dragEnabled(ball(survivor)));
  EXPECT_EQ(sprite(Tom), "emoji:😿");
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Tom4Test, ASmallBallDraggedOntoABigOneIsSwallowedByIt) {
  mergeInto(1, 2);
  const int big = object(ball(1)).activeSelf() ? 1 : 2;
  // Dragged either way, the smaller one goes.
  mergeInto(3, big);
  EXPECT_FALSE(object(ball(3)).activeSelf());
  EXPECT_NEAR(size(big), 0.8f, 1e-4f);
  mergeInto(big, 5);
  EXPECT_FALSE(object(ball(5)).activeSelf());
  EXPECT_NEAR(size(big), 0.95f, 1e-4f);
}

TEST_F(Tom4Test, TheFourthMergeWinsWithBallsLeftAndAFifthAddsNothing) {
  mergeInto(1, 4);
  mergeInto(2, 5);
  mergeInto(3, 6);
  EXPECT_EQ(sprite(Tom), "emoji:😿");
  // Two pairs of grown balls: the fourth merge joins one pair.
  std::vector<int> left;
  for (int i = 1; i <= 6; ++i)
    if (object(ball(i)).activeSelf()) left.push_back(i);
  ASSERT_EQ(left.size(), 3u);
  mergeInto(left[0], left[1]);
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(sprite(Tom), "emoji:😸");
  EXPECT_TRUE(correct().empty());
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The last two merge too, with no second effect.
  left.clear();
  for (int i = 1; i <= 6; ++i)
    if (object(ball(i)).activeSelf()) left.push_back(i);
  mergeInto(left[0], left[1]);
  EXPECT_EQ(shown(), 1);
  expectPassesOnce();
}

}  // namespace tom4_test
