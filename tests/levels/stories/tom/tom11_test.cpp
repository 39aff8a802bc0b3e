// Tom11 through its scene: the woman's hat, blown off by the mouse, and the
// jacket from the bag go on Tom, and the bucket knocks the guard down; the
// three in any order win once, with the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"

namespace tom11_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Mouse = Level + "/Mouse", Woman = Level + "/miceTrig", Hat = Level + "/Hat";
const std::string Tom = Level + "/jacketTrig", Jacket = Level + "/Jacket", Bucket = Level + "/Bucket";
const std::string Guard = Level + "/security";

class Tom11Test : public DragTest {
 public:
  void SetUp() override { open("Tom11"); }
  // The order matters: the hat cannot be dragged until the mouse has shocked the woman, and the
  // 0.8 s let it come off her head before it is slid to Tom.
  void hatOn() {
    ASSERT_TRUE(slideUntil(Mouse, Woman, [&] { return object(Level + "/Woman/Shocked").activeSelf(); }));
    game.advance(0.8f);
    ASSERT_TRUE(slideUntil(Hat, Tom, [&] { return object(Level + "/HatOnTom").activeSelf(); }));
  }
  // The bag is tapped first to bring the jacket out, and two frames pass before the slide takes
  // hold of it.
  void jacketOn() {
    tap(Level + "/Bag");
    game.frames(2);
    ASSERT_TRUE(slideUntil(Jacket, Tom, [&] { return object(Level + "/TomInJacket").activeSelf(); }));
  }
  // The bucket is gone only for a while after the hit and is back within the second waited here,
  // so the slide has to catch it missing.
  void guardDown() {
    ASSERT_TRUE(slideUntil(Bucket, Guard, [&] { return !object(Bucket).activeSelf(); }));
    game.advance(1);
  }
};

using Step = void (Tom11Test::*)();
struct Order {
  const char* name;
  std::vector<Step> steps;
};

class Tom11Orders : public Tom11Test, public ::testing::WithParamInterface<Order> {};

TEST_P(Tom11Orders, TheThreeInAnyOrderWinOnceWithTheLast) {
  const std::vector<Step>& steps = GetParam().steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    (this->*steps[i])();
    // An ASSERT failing inside a step returns from that step alone; without this check the later
    // steps would run on after it.
    if (HasFatalFailure()) return;
    // After each step but the last, two seconds give a win that comes too early time to show.
    if (i + 1 < steps.size()) {
      game.advance(2);
      EXPECT_TRUE(correct().empty()) << "after step " << i + 1;
    }
  }
  for (int i = 0; i < 120 && correct().empty(); ++i) game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

// Each of the three steps comes last once, the guard, then the jacket, then the hat, so each is
// tried as the one that brings the win.
INSTANTIATE_TEST_SUITE_P(
    Tom11, Tom11Orders,
    ::testing::Values(Order{"HatJacketGuard", {&Tom11Test::hatOn, &Tom11Test::jacketOn, &Tom11Test::guardDown}},
                      Order{"GuardHatJacket", {&Tom11Test::guardDown, &Tom11Test::hatOn, &Tom11Test::jacketOn}},
                      Order{"JacketGuardHat", {&Tom11Test::jacketOn, &Tom11Test::guardDown, &Tom11Test::hatOn}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Tom11Test, TheHatStaysOnHerHeadUntilTheMouseScaresHer) {
  const engine::Vec2 hat = anchored(Hat);
  drag(Hat, Tom);
  EXPECT_EQ(anchored(Hat), hat);
  EXPECT_FALSE(object(Level + "/HatOnTom").activeSelf());
  ASSERT_TRUE(slideUntil(Mouse, Woman, [&] { return object(Level + "/Woman/Shocked").activeSelf(); }));
  EXPECT_FALSE(dragEnabled(Mouse));
  game.advance(0.8f);
  EXPECT_NEAR(anchored(Hat).y, hat.y + 80, 0.01f);
  EXPECT_TRUE(dragEnabled(Hat));
}

TEST_F(Tom11Test, TheJacketGoesOnTomWhateverItTouches) {
  tap(Level + "/Bag");
  game.frames(2);
  EXPECT_TRUE(object(Level + "/Tshirt").activeSelf());
  // The jacket is slid to the bucket, not to Tom, and still ends up on him.
  ASSERT_TRUE(slideUntil(Jacket, Bucket, [&] { return !object(Jacket).activeSelf(); }));
  EXPECT_TRUE(object(Level + "/TomInJacket").activeSelf());
  EXPECT_FALSE(object(Level + "/Tom").activeSelf());
}

TEST_F(Tom11Test, TheBucketComesBackSpentAfterTheGuardFalls) {
  const engine::Vec2 home = anchored(Bucket);
  guardDown();
  // Active again and back in its place, but with its drag off, so it cannot be thrown a second
  // time.
  EXPECT_TRUE(object(Bucket).activeSelf());
  EXPECT_EQ(anchored(Bucket), home);
  EXPECT_FALSE(dragEnabled(Bucket));
  EXPECT_NEAR(object(Guard).transform().localEulerAngles().z, 90, 0.5f);
  EXPECT_EQ(passes(), 0);
}

}  // namespace tom11_test
