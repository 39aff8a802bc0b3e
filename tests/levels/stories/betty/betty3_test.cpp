// The sea monster: an arm swiped off grows back unless antidote lies where it
// grew; all six off with every place dosed, it dies and the level passes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/components/swipeable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/betty/betty3.h"

namespace betty3_test {

using level_test::DragTest;

class Betty3Test : public DragTest {
 public:
  using DragTest::at;
  using DragTest::drag;
  Betty3Test() { open("Betty3"); }
  static std::string arm(int i) { return "Canvas/Level/Monster/Arm" + std::to_string(i); }
  static std::string place(int i) { return "Canvas/Level/Monster/Place" + std::to_string(i); }
  static std::string antidote(int i) { return "Canvas/Level/antidote" + std::to_string(i); }
  Betty3& level() { return component<Betty3>("Canvas/Level"); }
  void dose(int i) { drag(antidote(i), place(i)); }
  // A quick drag of a few frames, so that what it does is timed closely.
  void flick(const std::string& from, engine::Vec2 to) {
    lastPoint_ = at(from);
    press(from);
    moveTo(to, 0.05f);
    release();
  }
  void undose(int i) { flick(antidote(i), at(antidote(i)) + engine::Vec2{0, -300}); }
  // A swipe outwards from the arm's middle.
  void swipe(int i) {
    const engine::Vec3 r = object(arm(i)).transform().right();
    flick(arm(i), at(arm(i)) + engine::Vec2{r.x, r.y} * 200);
  }
  bool atStart(int i) {
    const engine::Vec2 p = anchored(arm(i)), s = level().startPos[static_cast<size_t>(i - 1)];
    return std::hypot(p.x - s.x, p.y - s.y) < 1;
  }
};

TEST_F(Betty3Test, EveryPlaceDosedAndAllArmsOffTheMonsterDiesAndTheLevelPassesOnce) {
  for (int i = 1; i <= 6; ++i) dose(i);
  for (int i = 1; i <= 5; ++i) swipe(i);
  game.advance(1.5);
  EXPECT_EQ(level().count, 5) << "dosed arms stay off";
  EXPECT_FALSE(level().over);
  swipe(6);
  EXPECT_TRUE(level().over);
  EXPECT_EQ(sprite("Canvas/Level/Monster/Face"), "emoji:😈") << "it dies when the arm's flight ends";
  game.advance(1.1);
  EXPECT_EQ(sprite("Canvas/Level/Monster/Face"), "emoji:😱");
  undose(3);  // antidote taken away after the death: no arm comes back
  swipe(2);
  game.advance(1.5);
  EXPECT_FALSE(atStart(3));
  EXPECT_EQ(level().count, 6);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

// When arm 1 starts growing back after its tear-off at 0 s, given what its
// antidote does: it regrows at 1 s with none there, stays off while one
// stays, regrows at the 1 s mark when one left earlier and at once when it
// leaves later.
struct RegrowCase {
  const char* name;
  bool dosedBefore;
  std::optional<double> leaveAt;  // seconds after the tear-off
  std::optional<double> regrowAt;
};

TEST_F(Betty3Test, AnArmGrowsBackWhenItsPlaceHoldsNoAntidote) {
  const RegrowCase kCases[] = {
      {"NoAntidote", false, std::nullopt, 1.0},
      {"AntidoteStays", true, std::nullopt, std::nullopt},
      {"AntidoteLeavesWithinTheSecond", true, 0.4, 1.0},
      {"AntidoteLeavesLater", true, 2.0, 2.0},
  };
  for (const RegrowCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Betty3");
    game.frames(1);
    if (c.dosedBefore) dose(1);
    swipe(1);
    const double off = now();
    ASSERT_FALSE(atStart(1));
    bool left = false;
    std::optional<double> regrew;
    while (now() - off < 3.5 && !regrew) {
      if (c.leaveAt && !left && now() - off >= *c.leaveAt) {
        undose(1);
        left = true;
      }
      game.frames(1);
      if (atStart(1)) regrew = now() - off;
    }
    ASSERT_EQ(regrew.has_value(), c.regrowAt.has_value());
    if (regrew) {
      EXPECT_NEAR(*regrew, *c.regrowAt, 0.15);  // a leave is a flick of some frames
      EXPECT_EQ(level().count, 0);
      EXPECT_FALSE(component<SwipeableItem>(arm(1)).enabled()) << "it cannot be swiped while it grows";
      game.advance(0.4);
      EXPECT_TRUE(component<SwipeableItem>(arm(1)).enabled());
    } else {
      EXPECT_EQ(level().count, 1);
    }
  }
}

TEST_F(Betty3Test, AnArmFlyingOffCannotBeSwipedAgain) {
  swipe(1);
  swipe(1);
  EXPECT_EQ(level().count, 1);
}

TEST_F(Betty3Test, TheLastAntidoteInPlaceStartsTheDeathAtALaterRegrowthCheck) {
  for (int i = 1; i <= 5; ++i) dose(i);
  for (int i = 1; i <= 6; ++i) swipe(i);
  EXPECT_FALSE(level().over);
  dose(6);  // inside arm 6's second
  ASSERT_TRUE(runUntil([&] { return level().over; }, 1.5));
  EXPECT_EQ(level().count, 6);
  expectPassesOnce();
}

TEST_F(Betty3Test, AMonsterShortOfArmsIsLoggedAndStaysStill) {
  engine::LogCapture logged;  // from here on, past the logs of the first load
  Betty3& shipped = level();
  engine::GameObject& g = game.ctx().createObject("Short", &object("Canvas/Level"));
  Betty3& lacking = g.addComponent<Betty3>();
  lacking.arms.assign(shipped.arms.begin(), shipped.arms.begin() + 5);
  lacking.armTriggers = shipped.armTriggers;
  game.frames(2);
  EXPECT_EQ(logged.count("needs 6 arms"), 1);
  swipe(6);
  EXPECT_EQ(lacking.count, 0);
  EXPECT_EQ(shipped.count, 1);
}

}  // namespace betty3_test
