// Joe and a zombie pace the floors; the trapdoors that drop Joe through the middle floor's right one and the zombie
// through its left one win once, the wrong trapdoor or the two meeting lose once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe36.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe36Test : public SmithJoe2Test {
 public:
  SmithJoe36Test() { open("SmithJoe216"); }
  SmithJoe36& level() { return component<SmithJoe36>("Canvas/Level"); }
  void button(int i) { tap("Canvas/Level/Button" + std::to_string(i)); }
  float z(const std::string& name) { return object("Canvas/Level/" + name).transform().localEulerAngles().z; }
  // Taps by the scene's clock, then a look at the outcome.
  void play(const std::vector<std::pair<double, int>>& taps) {
    for (auto [at, b] : taps) {
      runTo(at);
      button(b);
    }
  }
};

TEST_F(SmithJoe36Test, JoeDownTheRightTrapdoorAfterTheZombieDownTheLeftWinsOnce) {
  play({{0.2, 1}, {0.4, 3}});
  EXPECT_NEAR(z("Lever3"), 360 - 45, 0.01f);
  EXPECT_NEAR(z("Trapdoor3"), 90, 0.01f);
  runTo(1.5);
  EXPECT_EQ(level().joeHeight, 1);
  EXPECT_NEAR(anchored("Canvas/Level/Joe").y, -208, 0.5f) << "on the middle floor";
  play({{1.8, 3}, {3.0, 2}});
  runTo(2.5);
  EXPECT_NEAR(anchored("Canvas/Level/enemy1").y, -562, 0.5f) << "the zombie is down";
  EXPECT_EQ(level().count, 1);
  runTo(7.5);
  EXPECT_EQ(level().count, 2);
  EXPECT_TRUE(level().over);
  button(0);  // the buttons work on
  EXPECT_NEAR(z("Trapdoor0"), 90, 0.01f);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe36Test, TheWrongTrapdoorOrAMeetingLosesOnce) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, int>> taps;
  };
  const Case kCases[] = {
      {"JoeDownTheLeftOne", {{0.2, 1}, {0.4, 3}}},  // left open under Joe's walk on the middle floor
      {"ZombieDownTheRightOne", {{0.1, 2}}},
      {"JoeMeetsTheZombie", {{0.2, 1}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe216");
    play(c.taps);
    expectFailsOnce(8);
  }
}

TEST_F(SmithJoe36Test, OneGoodFallFromACountOfOneWinsButTwoAtOnceReachThree) {
  struct Case {
    const char* name;
    std::vector<int> buttons;  // pressed in one frame with Joe right and the zombie left on the middle floor
    int count;
    bool wins;
  };
  const Case kCases[] = {{"BothAtOnce", {3, 2}, 3, false}, {"ZombieAlone", {3}, 2, true}};  // the win last
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe216");
    level().count = 1;  // the count's own default; the scene starts it at 0
    level().joeHeight = 1;
    object("Canvas/Level/Joe").transform().setAnchoredPosition({300, -208});
    object("Canvas/Level/enemy1").transform().setAnchoredPosition({-100, -208});
    for (int b : c.buttons) button(b);
    game.advance(1.2f);
    EXPECT_EQ(level().count, c.count);
    EXPECT_EQ(level().over, c.wins);
    const int before = passes();
    EXPECT_EQ(runUntil([&] { return passes() > before; }, 6), c.wins);
    EXPECT_TRUE(wrong().empty());
  }
}

}  // namespace
