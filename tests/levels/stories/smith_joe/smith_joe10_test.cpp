// Smith catching Joe's arrow in his jump rides it onto the helicopter, and its arrival wins once; an arrow that flies
// its course alone, or a helicopter arriving without him, fails once and reloads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe10.h"

namespace {

using level_test::DragTest;

// Plays the level by taps and the game clock and reads the outcome from the scene tree: Smith's
// own object hidden means he is caught, and the arrow found under Copter means it has stuck there.
// The winning tests start from jumpAndShoot, while the failing ones run a table of plays,
// reloading the scene for each row. Limits come partly from the level's own kFlight and kHoming,
// so those tests follow a change of these values.
const std::string L = "Canvas/Level/";

// The members are public because the plays in MissCase are lambdas that reach the fixture through
// a plain reference, which would not get at protected ones.
class SmithJoe10Test : public DragTest {
 public:
  bool pressable(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  SmithJoe10Test() { open("SmithJoe10"); }
  using DragTest::runUntil;
  SmithJoe10& level() { return component<SmithJoe10>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void press(const std::string& path) {
    tap(L + path);
    game.frames(1);
  }
  // Smith jumps and Joe shoots at once: the arrow meets him in the air.
  void jumpAndShoot() {
    press("Smith");
    game.advance(0.2);
    press("Joe");
  }
  bool caught() { return object(L + "Smith").activeSelf() == false; }
  void wait(double seconds) { game.advance(seconds); }
};

TEST_F(SmithJoe10Test, SmithOnTheArrowReachesTheHelicopterAndWinsOnce) {
  jumpAndShoot();
  EXPECT_FALSE(pressable(L + "Joe"));
  ASSERT_TRUE(runUntil([&] { return caught(); }, 2));
  EXPECT_TRUE(shown(L + "Arrow/Rider"));
  EXPECT_TRUE(level().over);
  // Reaching the helicopter changes the arrow's parent and so its path; looked up under Copter
  // before the homing ends, it would not be there.
  game.advance(SmithJoe10::kHoming + 0.1);
  // Stuck to the helicopter.
  const std::string onBoard = L + "Copter/Arrow";
  // Mirrored like the helicopter it now belongs to.
  EXPECT_NEAR(std::abs(object(onBoard).transform().localScale().x), SmithJoe10::kShrinkTo, 0.01f);
  const engine::Vec2 at = anchored(onBoard);
  press("Joe");
  EXPECT_EQ(passes(), 0) << "decided when the helicopter arrives";
  EXPECT_GT(runUntilPassed(9), 0);
  EXPECT_NEAR(anchored(onBoard).x, at.x, 0.5f) << "it flew on with it";
  // Further play after the win gives a second pass time to show itself.
  game.advance(3);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe10Test, TheArrowHomesInOnTheMovingHelicopter) {
  jumpAndShoot();
  ASSERT_TRUE(runUntil([&] { return caught(); }, 2));
  const engine::Vec3 caughtAt = world(L + "Arrow");
  game.advance(SmithJoe10::kHoming / 2);
  const engine::Vec3 half = world(L + "Arrow"), heli = world(L + "Copter");
  EXPECT_GT(engine::Vec3::distance(half, caughtAt), 1) << "on its way";
  EXPECT_GT(engine::Vec3::distance(half, heli), 1) << "not there yet";
  game.advance(SmithJoe10::kHoming / 2 + 0.05);
  EXPECT_LT(engine::Vec3::distance(world(L + "Copter/Arrow"), world(L + "Copter")), 3) << "there when the time runs out";
}

TEST_F(SmithJoe10Test, ACatchJustBeforeTheArrivalStillWins) {
  // Starting 1.6 s before the arrival and spending 0.2 s on the jump leaves about 1.4 s, which is
  // also the longest wait allowed for the catch.
  game.advance(SmithJoe10::kFlight - 1.6);
  jumpAndShoot();
  ASSERT_TRUE(runUntil([&] { return caught(); }, 1.4));
  EXPECT_GT(runUntilPassed(8), 0);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

struct MissCase {
  const char* name;
  std::function<void(SmithJoe10Test&)> play;
  double failsBy;  // seconds from the start
};

TEST_F(SmithJoe10Test, WithoutSmithOnTheArrowTheLevelFailsOnceAndReloads) {
  const MissCase kCases[] = {
      {"NoShot", [](SmithJoe10Test&) {}, SmithJoe10::kFlight + 0.2},
      {"ShotOverSmithStanding", [](SmithJoe10Test& t) { t.press("Joe"); }, 4.6},
      {"JumpOnlyAfterTheArrowPassed",
       [](SmithJoe10Test& t) {
         t.press("Joe");
         // The wait lets the arrow go by before Smith leaves the ground, so his jump comes too
         // late to meet it.
         t.wait(1.6);
         t.press("Smith");
       },
       4.6},
  };
  for (const MissCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe10");
    game.frames(1);
    int loads = 0;
    // Added after the row's own load, so only the reload that follows the fail is counted. It
    // holds a reference to this row's loads and must be removed before the row ends.
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    const double start = game.ctx().time().time;
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 7));
    EXPECT_LT(game.ctx().time().time - start, c.failsBy);
    EXPECT_FALSE(caught());
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    EXPECT_TRUE(pressable(L + "Joe")) << "the level starts afresh";
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace
