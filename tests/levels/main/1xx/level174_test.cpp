// Level174 through its scene: four squares fall through the field at their
// own speeds and come back from the top; a held one stops. Blue (piece 0)
// and yellow share a column at one speed, so they meet only when one is
// held; blue touching anything turns blue and yellow into the green square
// and wins 1 s later.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level174.h"
#include "levels/drag_fixture.h"

namespace level174_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string F = "Canvas/Level/Field/";
const std::string Blue = F + "Blue", Yellow = F + "Yellow", Red = F + "Red", Purple = F + "Purple",
                  Green = F + "Green";
constexpr float kFieldHalf = 500, kPieceHalf = 90;

class Level174Test : public DragTest {
 protected:
  void SetUp() override { open("Prison274"); }
  Level174& level() { return component<Level174>(Level); }
  void put(const std::string& piece, engine::Vec2 p) { object(piece).transform().setAnchoredPosition(p); }
  void expectApart() {
    EXPECT_TRUE(object(Blue).activeSelf());
    EXPECT_TRUE(object(Yellow).activeSelf());
    EXPECT_FALSE(object(Green).activeSelf());
    EXPECT_TRUE(correct().empty());
  }
  void expectMergedAt(engine::Vec3 blueWas) {
    EXPECT_FALSE(object(Blue).activeSelf());
    EXPECT_FALSE(object(Yellow).activeSelf());
    ASSERT_TRUE(object(Green).activeSelf());
    engine::Vec3 g = object(Green).transform().position();
    EXPECT_NEAR(g.x, blueWas.x, 0.01f);
    EXPECT_NEAR(g.y, blueWas.y, 6);  // blue falls for at most a frame more
  }
  void expectWinsOnceAfterASecond() {
    game.advance(0.9);
    EXPECT_TRUE(correct().empty());
    game.advance(0.15);
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  }
};

TEST_F(Level174Test, FallingPiecesNeverMeetUnheld) {
  for (int i = 0; i < 10; ++i) {
    game.advance(1);
    expectApart();
    for (const std::string& p : {Blue, Yellow, Red, Purple}) {
      float y = anchored(p).y;
      EXPECT_GE(y, -kFieldHalf - kPieceHalf - 10) << p;
      EXPECT_LE(y, kFieldHalf + kPieceHalf) << p;
    }
  }
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level174Test, PiecesFallAtTheirSpeedsAndComeBackFromTheTop) {
  const float red = anchored(Red).y, purple = anchored(Purple).y;
  game.advance(1);
  EXPECT_NEAR(anchored(Red).y, red - 420, 10);
  EXPECT_NEAR(anchored(Purple).y, purple - 170, 5);
  // Purple's bottom edge leaves the field: it re-enters from the top.
  put(Purple, {380, -kFieldHalf - kPieceHalf + 1});
  game.frames(2);
  EXPECT_GT(anchored(Purple).y, kFieldHalf);
  EXPECT_LT(anchored(Purple).y, kFieldHalf + kPieceHalf + 1);
}

TEST_F(Level174Test, ASpeedOfZeroNeverMoves) {
  level().speeds[2] = 0;
  const engine::Vec2 red = anchored(Red);
  game.advance(5);
  EXPECT_NEAR(anchored(Red).y, red.y, 1e-3f);
}

TEST_F(Level174Test, AHeldPieceStraddlingTheBottomStaysUntilReleased) {
  put(Purple, {380, -kFieldHalf + 20});
  game.frames(1);
  lastPoint_ = at(Purple);
  press(Purple);
  EXPECT_TRUE(level().pressing[3]);
  const float held = anchored(Purple).y;
  game.advance(2);
  EXPECT_NEAR(anchored(Purple).y, held, 1e-3f);
  release();
  EXPECT_FALSE(level().pressing[3]);
  game.advance(1);
  EXPECT_GT(anchored(Purple).y, kFieldHalf - 200);  // it went on and came back from the top
}

struct Hold {
  const char* name;
  const char* piece;
  double within;  // seconds until they meet, at most
};

class Level174Hold : public Level174Test, public ::testing::WithParamInterface<Hold> {};

TEST_P(Level174Hold, HoldingOneOfTheColumnLetsTheOtherFallOntoItAndWinsOnce) {
  const std::string held = F + GetParam().piece;
  lastPoint_ = at(held);
  press(held);
  engine::Vec3 blueWas = object(Blue).transform().position();
  for (int n = 0; n < static_cast<int>(GetParam().within * 60) && !object(Green).activeSelf(); ++n) {
    blueWas = object(Blue).transform().position();
    game.frames(1);
  }
  expectMergedAt(blueWas);
  release();
  expectWinsOnceAfterASecond();
  // The others keep falling; holding them or waiting adds nothing.
  const float red = anchored(Red).y;
  game.advance(0.5);
  EXPECT_NE(anchored(Red).y, red);
  tap(Red);
  tap(Purple);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Pieces, Level174Hold,
                         ::testing::Values(Hold{"HoldYellow", "Yellow", 2}, Hold{"HoldBlue", "Blue", 3}),
                         [](const auto& i) { return std::string(i.param.name); });

// Blue merges with whatever it touches, not only yellow.
TEST_F(Level174Test, BlueTouchingAnyColliderMerges) {
  const engine::Vec2 blue = anchored(Blue);
  put(Red, {blue.x, blue.y - 120});
  game.frames(2);
  EXPECT_FALSE(object(Blue).activeSelf());
  EXPECT_FALSE(object(Yellow).activeSelf());
  EXPECT_TRUE(object(Green).activeSelf());
  EXPECT_TRUE(object(Red).activeSelf());
  expectWinsOnceAfterASecond();
  expectPassesOnce();
}

}  // namespace level174_test
