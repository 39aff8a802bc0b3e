// Level207 through its scene: two cannons turned by presses through three
// aims; fired, their shots meet only when both aim at the middle row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "levels/main/2xx/level207.h"
#include "levels/drag_fixture.h"

namespace level207_test {

using level_test::DragTest;

// Turns the cannons by presses, fires, and follows the two shots either to the explosion in the
// middle or to the markers on the far sides. Each cannon steps through the rows of kRows in a
// circle, and the level's curAngles holds the two row numbers, left first. The aim table predicts
// these rows from the press counts and checks the cannons' real angles against marker positions. A
// missed round must end with fire available and the aims kept, so the same test then goes on to
// win from there.
const std::string L = "Canvas/Level/";
// The index is the row number used in curAngles: 0 top, 1 middle, 2 bottom.
const char* const kRows[] = {"Top", "Middle", "Bottom"};

class Level207Test : public DragTest {
 protected:
  Level207& level() { return component<Level207>("Canvas/Level"); }
  // Looks the shots up afresh on each call. The tests rely on the left cannon's shot coming first.
  std::vector<engine::GameObject*> shots() { return childrenNamed("Canvas/Level", "Shot"); }
  void press(const std::string& cannon, int times) {
    for (int i = 0; i < times; ++i) tap(L + cannon);
  }
  // The cannon points at the far-side marker of row.
  void expectAimsAt(const std::string& cannon, const std::string& marker) {
    engine::Vec2 from = object(L + cannon).transform().position().xy();
    engine::Vec2 to = object(L + marker).transform().position().xy();
    float want = std::atan2(to.y - from.y, to.x - from.x);
    float got = object(L + cannon).transform().eulerAngles().z * engine::kDeg2Rad;
    // Cosine and sine are compared instead of the angles, since one direction can be written as
    // -180 or 180 degrees and a plain difference would then be a full turn.
    EXPECT_NEAR(std::cos(got), std::cos(want), 1e-3f) << cannon << " at " << marker;
    EXPECT_NEAR(std::sin(got), std::sin(want), 1e-3f) << cannon << " at " << marker;
  }
  // The left cannon fires across the screen, so its targets are the markers on the right, and the
  // other way round below.
  static std::string LeftAim(int row) { return std::string(kRows[row]) + "Right"; }
  static std::string RightAim(int row) { return std::string(kRows[row]) + "Left"; }
};

struct AimCase {
  const char* name;
  int left;  // presses
  int right;
  bool meets;
};

class Level207Aims : public Level207Test, public ::testing::WithParamInterface<AimCase> {};

TEST_P(Level207Aims, OnlyBothMiddleMeet) {
  const AimCase& c = GetParam();
  open("Fitness307");
  expectAimsAt("LeftCannon", LeftAim(0));
  expectAimsAt("RightCannon", RightAim(2));
  press("LeftCannon", c.left);
  press("RightCannon", c.right);
  // The left cannon starts at row 0 and the right at row 2, each press adding one: 4 presses left
  // give 4 % 3 = 1, and 5 right give 7 % 3 = 1, both middle.
  int leftRow = c.left % 3, rightRow = (2 + c.right) % 3;
  EXPECT_EQ(level().curAngles, (std::vector<int>{leftRow, rightRow}));
  // A cannon without presses still has its starting aim, checked above.
  if (c.left) expectAimsAt("LeftCannon", LeftAim(leftRow));
  if (c.right) expectAimsAt("RightCannon", RightAim(rightRow));

  // Read after the turning, because the muzzles are children of the cannons.
  engine::Vec3 leftMuzzle = object(L + "LeftCannon/Muzzle").transform().position();
  engine::Vec3 rightMuzzle = object(L + "RightCannon/Muzzle").transform().position();
  game.input().tap(L + "Fire");
  ASSERT_EQ(shots().size(), 2u);
  EXPECT_FALSE(interactable(L + "Fire"));
  // The shots start at the muzzles, whatever the aims (a frame of flight at most).
  EXPECT_LT(engine::Vec2::distance(shots()[0]->transform().position().xy(), leftMuzzle.xy()), 40);
  EXPECT_LT(engine::Vec2::distance(shots()[1]->transform().position().xy(), rightMuzzle.xy()), 40);

  if (c.meets) {
    // Shots that meet do so about 0.5 s after firing, roughly half the time of a flight to the far
    // side.
    game.advance(0.45f);
    EXPECT_FALSE(object(L + "Boom").activeSelf());
    game.advance(0.1f);
    EXPECT_TRUE(object(L + "Boom").activeSelf());
    EXPECT_TRUE(shots().empty());
    EXPECT_TRUE(correct().empty());
    game.advance(1);
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    // After the win the cannons still turn, and fire stays off.
    press("LeftCannon", 1);
    tap(L + "Fire");
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
    return;
  }
  // Keeps the objects themselves to see where these same shots end. They are used only after the
  // count of two below has held.
  std::vector<engine::GameObject*> flying = shots();
  game.advance(0.95f);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.1f);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  ASSERT_EQ(shots().size(), 2u);
  EXPECT_LT(engine::Vec2::distance(flying[0]->transform().position().xy(),
                                   object(L + LeftAim(leftRow)).transform().position().xy()), 1);
  EXPECT_LT(engine::Vec2::distance(flying[1]->transform().position().xy(),
                                   object(L + RightAim(rightRow)).transform().position().xy()), 1);
  EXPECT_FALSE(object(L + "Boom").activeSelf());
  EXPECT_FALSE(interactable(L + "Fire"));
  // Covers the end of the wrong effect, the removal of the shots and the return of fire.
  game.advance(3.1f);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(shots().empty());
  EXPECT_TRUE(interactable(L + "Fire"));
  EXPECT_EQ(passes(), 0);
  // The aims stay: the player goes on from them.
  EXPECT_EQ(level().curAngles, (std::vector<int>{leftRow, rightRow}));
  // Presses still needed to reach row 1: from 0 it is 4 % 3 = 1, from 1 it is 0, and from 2 it is
  // 2, by way of the top.
  press("LeftCannon", (4 - leftRow) % 3);
  press("RightCannon", (4 - rightRow) % 3);
  tap(L + "Fire");
  game.advance(0.6f);
  EXPECT_TRUE(object(L + "Boom").activeSelf());
  expectPassesOnce();
}

// BothTop and BothBottom share a row and still miss, so equal aims are not enough.
INSTANTIATE_TEST_SUITE_P(
    Aims, Level207Aims,
    ::testing::Values(AimCase{"OneLeftTwoRight", 1, 2, true}, AimCase{"AsTheyStart", 0, 0, false},
                      AimCase{"LeftMiddleOnly", 1, 0, false}, AimCase{"RightMiddleOnly", 0, 2, false},
                      AimCase{"BothTop", 0, 1, false}, AimCase{"BothBottom", 2, 0, false},
                      AimCase{"ThreePressesComeBack", 4, 5, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level207Test, CannonsTurnWhileTheShotsFly) {
  open("Fitness307");
  tap(L + "Fire");
  game.advance(0.3f);
  press("LeftCannon", 1);
  press("RightCannon", 2);
  expectAimsAt("LeftCannon", LeftAim(1));
  expectAimsAt("RightCannon", RightAim(1));
  // The shot under way keeps to the aims it was fired with.
  game.advance(0.8f);
  ASSERT_EQ(wrong().size(), 1u);
  ASSERT_EQ(shots().size(), 2u);
  // Row 0 is the aim at firing, although the cannon itself now points at row 1.
  EXPECT_LT(engine::Vec2::distance(shots()[0]->transform().position().xy(),
                                   object(L + LeftAim(0)).transform().position().xy()), 1);
  // Fire is off until the missed round is over; pressed sooner, it would start nothing.
  game.advance(3.1f);
  tap(L + "Fire");
  game.advance(0.6f);
  EXPECT_TRUE(object(L + "Boom").activeSelf());
  expectPassesOnce();
}

}  // namespace level207_test
