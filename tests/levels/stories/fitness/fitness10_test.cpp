// Fitness10 through its scene: the fridge opened, six unhealthy things in the
// bin win, the cake among them once her arm is turned out; a healthy one in
// the bin fails once its throw has ended.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/rotateable_item.h"
#include "levels/stories/fitness/fitness_test.h"
#include "levels/stories/fitness/fitness10.h"

namespace fitness10_test {

using fitness_test::FitnessTest;

const std::string L = "Canvas/Level/", Fridge = L + "FridgeOpen/", Arm = L + "Arm", Bin = L + "Bin";
const std::vector<std::string> kJunk = {"Burger", "Pizza", "Fries", "Doughnut", "Soda"};

class Fitness10Test : public FitnessTest {
 public:
  Fitness10Test() { open("Fitness10"); }
  Fitness10& level() { return component<Fitness10>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void openFridge() { tap(L + "Fridge"); }
  // Out of the fridge into the bin; the throw takes 0.75 s.
  void bin(const std::string& path) { drag(path, Bin); }
  // A finger on her arm circling her shoulder, counter-clockwise from where
  // the arm points, by degrees.
  void turnArm(float degrees) {
    const float from = object(Arm).transform().localEulerAngles().z;
    const engine::Vec2 shoulder = world(Arm).xy();  // its pivot: the screen canvas is in pixels
    auto point = [&](float z, float r) {
      const float a = (z + 90) * engine::kDeg2Rad;  // the arm points along its own y
      return shoulder + engine::Vec2{std::cos(a), std::sin(a)} * r;
    };
    lastPoint_ = point(from, 100);
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
    for (int i = 1; i <= 6; ++i) moveTo(point(from + degrees * static_cast<float>(i) / 6, 120), 0.1f);
    release();
  }
};

TEST_F(Fitness10Test, SixUnhealthyThingsInTheBinWinOnce) {
  openFridge();
  EXPECT_TRUE(shown(L + "FridgeOpen"));
  EXPECT_FALSE(shown(L + "Fridge"));
  for (const std::string& n : kJunk) bin(Fridge + n);
  EXPECT_EQ(object(L + "Burger").parent(), &object("Canvas/Level")) << "taken out of the fridge at its first drag";
  game.advance(1);
  EXPECT_EQ(level().count, 5);
  turnArm(110);
  EXPECT_TRUE(level().asd);
  EXPECT_TRUE(shown(L + "Girl/Calm"));
  bin(L + "Cake");
  ASSERT_TRUE(runUntil([&] { return level().count == 6; }, 1));
  for (const char* n : {"healthApple", "healthBanana"}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(dragEnabled(Fridge + n));
    const engine::Vec2 was = anchored(Fridge + n);
    bin(Fridge + n);  // after the win nothing more can be taken
    EXPECT_EQ(anchored(Fridge + n).x, was.x);
  }
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Fitness10Test, TheCakeStaysInHerHandUntilTheArmIsOut) {
  const engine::Vec2 cake = anchored(L + "Cake");
  bin(L + "Cake");
  turnArm(60);  // to 260: not far enough
  EXPECT_FALSE(level().asd);
  bin(L + "Cake");
  EXPECT_EQ(anchored(L + "Cake").x, cake.x);
  EXPECT_EQ(anchored(L + "Cake").y, cake.y);
  EXPECT_TRUE(shown(L + "Girl/Craving"));
  turnArm(60);
  EXPECT_TRUE(level().asd);
  EXPECT_FLOAT_EQ(object(Arm).transform().localEulerAngles().z, 315);
  EXPECT_FALSE(component<RotateableItem>(Arm).enabled());
  EXPECT_TRUE(dragEnabled(L + "Cake"));
}

TEST_F(Fitness10Test, TheArmCountsAsOutFromThreeHundredDegrees) {
  struct Case {
    float angle;
    bool out;
  };
  for (const Case c : {Case{299.5f, false}, Case{300, true}, Case{-60, true}}) {
    SCOPED_TRACE(c.angle);
    reopen("Fitness10");
    component<RotateableItem>(Arm).angle = c.angle;
    game.frames(1);
    EXPECT_EQ(level().asd, c.out);
    EXPECT_EQ(dragEnabled(L + "Cake"), c.out);
  }
}

TEST_F(Fitness10Test, AHealthyThingInTheBinFailsOnceItsThrowEnds) {
  for (const char* n : {"healthApple", "healthBroccoli", "healthCarrot", "healthBanana"}) {
    SCOPED_TRACE(n);
    reopen("Fitness10");
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    openFridge();
    bin(Fridge + "Pizza");
    lastPoint_ = at(Fridge + n);
    press(Fridge + n);
    const double thrown = moveWatching(at(Bin), 0.3f, [&] { return !dragEnabled(L + n); });
    release();
    ASSERT_GT(thrown, 0);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2));
    EXPECT_NEAR(now() - thrown, 0.75, 0.05);
    EXPECT_EQ(wrong().size(), 1u);
    EXPECT_EQ(level().count, 1) << "a healthy one does not count";
    ASSERT_TRUE(runUntil([&] { return loads == 1; }, 3));
    game.advance(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace fitness10_test
