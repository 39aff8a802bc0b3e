// Emily19 through its scene: three chicks found in any order, one among the
// leaves of the tree shaken three times, one under the stone dragged off its
// place, one under the snow scrubbed away with the broom.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace emily19_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Tree = Level + "/Tree", Leaves = Tree + "/Leaves", Stone = Level + "/Stone";
const std::string Snow = Level + "/snow", Broom = Level + "/Broom", Face = Level + "/Emily";

enum class Find { InTree, UnderStone, UnderSnow };
const char* const kOrderNames[] = {"TreeStoneSnow", "SnowTreeStone", "StoneSnowTree"};

class Emily19Test : public DragTest {
 protected:
  void SetUp() override {
    scrub = sound("emily_shovel", 10);
    open("Emily19");
  }
  void shakeTree(int times) {
    for (int i = 0; i < times; ++i) {
      tap(Tree);
      game.advance(0.6f);
    }
  }
  // Off its place, halfway up to Emily.
  void moveStone() { drag(Stone, (at(Stone) + at(Face)) * 0.5f); }
  // The broom held on the snow (or where), rubbed to and fro for seconds.
  void rub(float seconds, engine::Vec2 where) {
    for (float t = 0; t < seconds; t += 0.4f) {
      moveTo(where + engine::Vec2{-100, 0}, 0.2f);
      moveTo(where + engine::Vec2{100, 0}, 0.2f);
    }
  }
  void holdBroomOn(engine::Vec2 where) {
    lastPoint_ = at(Broom);
    press(Broom);
    moveTo(where);
  }
  void play(Find f) {
    if (f == Find::InTree) shakeTree(3);
    if (f == Find::UnderStone) moveStone();
    if (f == Find::UnderSnow) {
      holdBroomOn(at(Snow));
      rub(2.4f, at(Snow));
      release();
    }
    game.frames(1);
  }
  bool snowLeft() { return object(Snow).activeSelf(); }
  float leavesAlpha() { return component<engine::Image>(Leaves).color().a; }

  std::shared_ptr<engine::AudioClip> scrub;
};

class Emily19Orders : public Emily19Test, public ::testing::WithParamInterface<std::vector<Find>> {};

TEST_P(Emily19Orders, TheThreeFindsWinOnce) {
  const std::vector<Find> order = GetParam();
  for (size_t i = 0; i + 1 < order.size(); ++i) play(order[i]);
  game.advance(1);
  EXPECT_EQ(sprite(Face), "emoji:😟");
  EXPECT_TRUE(correct().empty());
  play(order.back());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 2.5));
  EXPECT_FALSE(snowLeft());
  EXPECT_EQ(sprite(Face), "emoji:😄");
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  tap(Tree);  // a fourth shake is refused
  moveStone();
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, Emily19Orders,
                         ::testing::Values(std::vector<Find>{Find::InTree, Find::UnderStone, Find::UnderSnow},
                                           std::vector<Find>{Find::UnderSnow, Find::InTree, Find::UnderStone},
                                           std::vector<Find>{Find::UnderStone, Find::UnderSnow, Find::InTree}),
                         [](const auto& p) { return std::string(kOrderNames[p.index]); });

TEST_F(Emily19Test, TheStonePutBackUndoesItsFind) {
  moveStone();
  drag(Stone, Level + "/stoneTrig");
  play(Find::UnderSnow);
  play(Find::InTree);
  game.advance(2.5f);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(Face), "emoji:😟");
  moveStone();
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.5));
}

// The third shake ends half a second after its tap; Emily smiles on the
// next frame and the level wins a second later.
TEST_F(Emily19Test, TheWinComesASecondAfterTheLastFind) {
  play(Find::UnderStone);
  play(Find::UnderSnow);
  shakeTree(2);
  const double tapped = game.ctx().time().time;
  tap(Tree);
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  EXPECT_NEAR(game.ctx().time().time - tapped, 1.5, 0.1);
}

TEST_F(Emily19Test, ATapWhileTheTreeShakesIsIgnored) {
  tap(Tree);
  game.frames(2);
  tap(Tree);
  game.advance(0.6f);
  shakeTree(1);
  game.advance(1.1f);
  EXPECT_NEAR(leavesAlpha(), 1, 0.01f) << "two shakes so far";
  const float y = anchored(Leaves).y;
  shakeTree(1);
  game.advance(1.1f);
  EXPECT_NEAR(leavesAlpha(), 0, 0.01f);
  EXPECT_NEAR(anchored(Leaves).y, y - 75, 0.5f);
}

// The snow: seconds rubbed on it, and whether the broom left it midway.
TEST_F(Emily19Test, TheBroomHeldStillOnTheSnowCountsNothing) {
  holdBroomOn(at(Snow));
  game.advance(3);
  EXPECT_TRUE(snowLeft());
  EXPECT_EQ(playing(scrub), 0);
  rub(1.2f, at(Snow));
  EXPECT_EQ(playing(scrub), 1) << "the scrubbing sound runs while it counts";
  game.advance(0.5f);
  EXPECT_EQ(playing(scrub), 0);
  rub(1.2f, at(Snow));
  EXPECT_FALSE(snowLeft()) << "still time is no loss";
  release();
}

TEST_F(Emily19Test, LeavingTheSnowStartsItsTwoSecondsAgain) {
  holdBroomOn(at(Snow));
  rub(1.6f, at(Snow));
  moveTo(at(Level + "/Emily"));
  moveTo(at(Snow));
  rub(1.6f, at(Snow));
  EXPECT_TRUE(snowLeft());
  rub(0.8f, at(Snow));
  EXPECT_FALSE(snowLeft());
  release();
}

TEST_F(Emily19Test, RubbingCountsBeforeTheBroomFirstTouchesTheSnow) {
  const engine::Vec2 aside = at(Level + "/Emily");
  holdBroomOn(aside);
  rub(2.4f, aside);
  EXPECT_FALSE(snowLeft());
  release();
}

}  // namespace emily19_test
