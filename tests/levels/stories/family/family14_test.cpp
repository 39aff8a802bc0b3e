// Family14 through its scene: both arms turned out and their hands held wide
// when the level's own animation ends win once; arms still folded, too
// short, or let go before the end reload the level once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/drag_fixture.h"
#include "levels/stories/family/reload_watch.h"
#include "levels/stories/family/family14.h"

namespace family14_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";
constexpr double kEnd = 8;  // the level's animation

class Family14Test : public DragTest {
 public:
  void SetUp() override { open("Family14"); }
  Family14& script() { return component<Family14>("Canvas/Level"); }
  bool shown(const std::string& name) { return object(Level + name).activeSelf(); }
  void openArm(const char* side) {
    fingerDown(0, Level + "Arm" + side + "Tip");
    fingerMove(0, at(Level + "Open" + side));
    fingerUp(0);
  }
  // Finger holds hand side dragged sideways to the marker, or by canvas units.
  void stretch(int finger, const char* side, float by = 0) {
    fingerDown(finger, Level + "Hand" + side);
    engine::Vec2 to = at(Level + "Stretch" + side);
    if (by != 0) {
      const engine::Vec2 a = at(Level + "ResetL"), b = at(Level + "ResetR");
      to = at(Level + "Hand" + side) + engine::Vec2{by * (b.x - a.x) / 460, 0};
    }
    fingerMove(finger, to);
  }
  float length(const char* arm) { return object(Level + arm).transform().sizeDelta().y; }
  void lift(int finger) { fingerUp(finger); }
};

TEST_F(Family14Test, BothArmsHeldWideWhenTheAnimationEndsWinOnce) {
  openArm("L");
  EXPECT_TRUE(shown("ArmL2"));
  EXPECT_TRUE(shown("HandL"));
  EXPECT_FALSE(shown("ArmL"));
  openArm("R");
  stretch(0, "L");
  stretch(1, "R");
  EXPECT_NEAR(length("ArmL2"), 340, 1);
  game.frames(1);  // the arms take the hands' places on the next frame
  EXPECT_NEAR(length("ArmR2"), 390, 1);
  EXPECT_TRUE(script().isDone);
  runTo(0, kEnd - 0.1);
  EXPECT_TRUE(correct().empty());
  runTo(0, kEnd + 0.6);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  fingerUp(0);
  fingerUp(1);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family14Test, ArmsNotWideEnoughWhenTheAnimationEndsReloadOnce) {
  struct Road {
    const char* name;
    std::function<void(Family14Test&)> play;
    std::vector<int> held;  // the fingers still down at the end
  };
  const Road kRoads[] = {
      {"Folded", [](Family14Test&) {}, {}},
      {"RightArmShortOf350", [](Family14Test& t) {
         t.openArm("L");
         t.openArm("R");
         t.stretch(0, "L");
         t.stretch(1, "R", 190);  // 340 long
       },
       {0, 1}},
      {"LetGoBeforeTheEnd", [](Family14Test& t) {
         t.openArm("L");
         t.openArm("R");
         t.stretch(0, "L");
         t.stretch(1, "R");
         t.lift(1);  // the hand springs back to its reset point
       },
       {0}},
  };
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.name);
    game.loadScene("Family14");
    game.frames(1);
    const double start = now();
    family_test::ReloadWatch reload(*this);
    r.play(*this);
    EXPECT_FALSE(script().isDone);
    runTo(start, kEnd + 0.2);
    reload.expectOneWrongEffect();
    for (int f : r.held) fingerUp(f);
    reload.expectOneReload();
  }
}

}  // namespace family14_test
