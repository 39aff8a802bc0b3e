// Virus10 through its scene: a torn-off arm grows back a second later
// unless a pill holds its place; with every place held after a tear-off the
// virus dies and the level is won once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/swipeable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/virus10.h"

namespace virus10_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Body = Level + "/Body";
std::string arm(int n) { return Level + "/Arm" + std::to_string(n); }
std::string place(int n) { return Level + "/Place" + std::to_string(n); }
std::string pill(int n) { return Level + "/antidote" + std::to_string(n); }

class Virus10Test : public DragTest {
 public:
  Virus10Test() {
    rip = sound("virus10_rip", 0.2);
    die = sound("virus10_die", 0.2);
    open("Virus10");
  }
  Virus10& level() { return component<Virus10>(Level); }
  bool swipeable(int n) { return component<SwipeableItem>(arm(n)).enabled(); }
  // A quick swipe outwards from the arm's knob; the game time at which it
  // tore the arm off (-1 when it did not).
  double swipe(int n) {
    const float a = static_cast<float>(n - 1) * 60 * 3.14159265f / 180;
    const int before = level().count;
    lastPoint_ = at(arm(n));
    press(arm(n));
    double torn = moveWatching(lastPoint_ + engine::Vec2{std::cos(a), std::sin(a)} * 150, 0.1f,
                               [&] { return level().count != before; });
    release();
    return torn;
  }
  void pillOn(int pillN, int placeN) { drag(pill(pillN), place(placeN)); }
  void pillAway(int pillN) { drag(pill(pillN), engine::Vec2{540, 300}); }
  void holdEveryPlace() {
    for (int n = 1; n <= 6; ++n) pillOn(n, n);
  }
  std::shared_ptr<engine::AudioClip> rip, die;
};

TEST_F(Virus10Test, EveryPlaceHeldAfterATearOffKillsTheVirusAndWinsOnce) {
  holdEveryPlace();
  EXPECT_EQ(level().touches, std::vector<int>(6, 1));
  swipe(3);
  EXPECT_EQ(level().count, 1);
  EXPECT_FALSE(swipeable(3));
  EXPECT_EQ(playing(rip), 1);
  game.advance(Virus10::kRegrowCheck - 0.2f);
  EXPECT_FALSE(level().over);
  game.advance(0.25f);
  EXPECT_TRUE(level().over);  // at the check, with arms still on
  EXPECT_EQ(sprite(Body), "emoji:😵");
  EXPECT_EQ(playing(die), 1);
  game.advance(2 * level().dur + Virus10::kWinAfterDeath - 0.3f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.4));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_NEAR(object(Body).transform().localScale().x, 0, 0.01f);
  swipe(1);  // nothing more
  expectPassesOnce();
}

TEST_F(Virus10Test, AFreeArmGrowsBackAfterASecondAndCannotBeSwipedMeanwhile) {
  const engine::Vec2 home = anchored(arm(2));
  const double torn = swipe(2);
  ASSERT_GT(torn, 0);
  runTo(torn, 0.5f);
  EXPECT_GT((anchored(arm(2)) - home).length(), 50);  // flying off
  swipe(2);
  EXPECT_EQ(level().count, 1);
  runTo(torn, Virus10::kRegrowCheck - 0.05f);
  EXPECT_EQ(level().count, 1);
  runTo(torn, Virus10::kRegrowCheck + 0.05f);
  EXPECT_EQ(level().count, 0);
  EXPECT_NEAR(anchored(arm(2)).x, home.x, 0.5f);
  EXPECT_EQ(component<engine::Image>(arm(2) + "/Knob").color().a, 1);
  EXPECT_FALSE(swipeable(2));  // still growing
  swipe(2);
  EXPECT_EQ(level().count, 0);
  runTo(torn, Virus10::kRegrowCheck + Virus10::kRegrowFor + 0.3f);
  EXPECT_NEAR(object(arm(2)).transform().localScale().x, 1, 0.01f);
  EXPECT_TRUE(swipeable(2));
  swipe(2);
  EXPECT_EQ(level().count, 1);
}

// Arm 1 torn off with a pill on its place, the pill taken away at some
// moment: the arm grows back at the one-second check when the place is
// free by then, else as soon as the pill leaves.
TEST_F(Virus10Test, APillOnItsPlaceKeepsTheArmOffUntilItLeaves) {
  struct Case {
    const char* name;
    float pillLeavesAt;  // < 0: it stays
    bool regrowsAtTheCheck;
  };
  const Case kCases[] = {{"PillStays", -1, false}, {"LeavesWithinTheSecond", 0.2f, true}, {"LeavesLater", 1.5f, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus10");
    game.frames(1);
    pillOn(1, 1);
    const double torn = swipe(1);
    ASSERT_GT(torn, 0);
    if (c.pillLeavesAt >= 0 && c.pillLeavesAt < Virus10::kRegrowCheck) {
      runTo(torn, c.pillLeavesAt);
      pillAway(1);
    }
    runTo(torn, Virus10::kRegrowCheck - 0.05f);
    EXPECT_EQ(level().count, 1);
    runTo(torn, Virus10::kRegrowCheck + 0.05f);
    EXPECT_EQ(level().count, c.regrowsAtTheCheck ? 0 : 1);
    EXPECT_EQ(level().isWaitingToSpawn[0], !c.regrowsAtTheCheck);
    if (c.pillLeavesAt >= Virus10::kRegrowCheck) {
      runTo(torn, c.pillLeavesAt);
      EXPECT_EQ(level().count, 1);
      pillAway(1);
      EXPECT_EQ(level().count, 0);
      EXPECT_FALSE(level().isWaitingToSpawn[0]);
    }
    EXPECT_FALSE(level().over);
  }
}

TEST_F(Virus10Test, TheSixthArmTornOffWithEveryPlaceHeldKillsWhenItHasFlown) {
  holdEveryPlace();
  double sixth = 0;
  for (int n = 1; n <= 6; ++n) sixth = swipe(n);
  EXPECT_EQ(level().count, 6);
  EXPECT_TRUE(level().over);
  EXPECT_NE(sprite(Body), "emoji:😵");
  runTo(sixth, level().dur + 0.05f);
  EXPECT_EQ(sprite(Body), "emoji:😵");
  expectPassesOnce();
}

}  // namespace virus10_test
