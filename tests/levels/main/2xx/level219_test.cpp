// Level219 through its scene: the car sets off after 1.5 s and leaves the
// road; the roadblock reaching it first saves it, otherwise it explodes and
// drives again.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/main/2xx/level219.h"
#include "levels/drag_fixture.h"

namespace level219_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Car = L + "Car", Target = L + "CarTarget", Block = L + "Roadblock", Explosion = L + "Explosion";

class Level219Test : public DragTest {
 protected:
  void SetUp() override {
    open("SmithJoe319");
  }
  void open(const std::string& scene) {
    DragTest::open(scene);
    opened_ = now() - game.input().frameSeconds;
    start_ = world(Car);
  }
  // The car's turn in (-180, 180].
  float turn() {
    float z = object(Car).transform().eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // The explosion played within the last seconds.
  bool exploded(double seconds = 1.5) {
    auto& a = component<engine::Animator>(Explosion);
    return a.isInState("explosion") && a.stateTime() < seconds;
  }
  bool atStart() { return (world(Car) - start_).length() < 0.5f && std::abs(turn()) < 0.01f; }
  bool atTarget() { return (world(Car) - world(Target)).length() < 0.5f; }
  // The roadblock dropped on a screen point, carried up first and then
  // across, so that on its way it passes the car only when it ends there.
  void dropBlock(engine::Vec2 to) {
    lastPoint_ = at(Block);
    press(Block);
    moveTo({lastPoint_.x, to.y}, 0.1f);
    moveTo(to, 0.1f);
    release();
  }
  // The point a share of the way along the car's drive.
  engine::Vec2 onTheWay(float share) { return at(Car) + (at(Target) - at(Car)) * share; }

  double opened_ = 0;
  engine::Vec3 start_{};
};

TEST_F(Level219Test, LeftAloneTheCarCrashesAndDrivesAgain) {
  runTo(opened_, 1.45);
  EXPECT_TRUE(atStart());
  runTo(opened_, 1.6);
  EXPECT_FALSE(atStart());
  runTo(opened_, 2.55);
  EXPECT_TRUE(atTarget());
  EXPECT_NEAR(turn(), -40, 0.01f);
  EXPECT_TRUE(exploded());
  EXPECT_TRUE(wrong().empty());
  runTo(opened_, 3.45);
  EXPECT_TRUE(wrong().empty());
  runTo(opened_, 3.55);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(atTarget());  // the wreck stays until the restart
  ASSERT_TRUE(runUntil([this] { return wrong().empty(); }, 1.5));
  game.frames(1);
  EXPECT_TRUE(atStart());
  double again = now();
  runTo(again, 1.4);
  EXPECT_TRUE(atStart());
  runTo(again, 2.6);
  EXPECT_TRUE(atTarget());
  runTo(again, 3.6);
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

// Where and when the roadblock reaches the car, and what the car does then.
struct SaveCase {
  const char* name;
  double at;       // seconds after the scene opened
  float share;     // along the drive; 0: on the car
  bool stopsShort;  // the car stops on the way (or drives to the end)
};

class Level219Saves : public Level219Test, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(Level219Saves, TheRoadblockSavesTheCar) {
  const SaveCase& c = GetParam();
  runTo(opened_, c.at);
  dropBlock(c.share > 0 ? onTheWay(c.share) : at(Car));
  runTo(opened_, 2.7);  // the drive is over
  EXPECT_EQ(atTarget(), !c.stopsShort);
  EXPECT_FALSE(exploded());
  EXPECT_TRUE(wrong().empty());
  ASSERT_TRUE(runUntil([this] { return !correct().empty(); }, 1.5));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Away and back on the car: nothing more.
  dropBlock(at(L + "Rocks"));
  dropBlock(at(Car));
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_FALSE(exploded());
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Saves, Level219Saves,
                         ::testing::Values(SaveCase{"InItsWayBeforeItStarts", 0.3, 0.5f, true},
                                           SaveCase{"OnTheCarBeforeItStarts", 0.3, 0, false},
                                           SaveCase{"OnTheCarAsItDrives", 1.75, 0, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level219Test, TheCarStopsWhereTheBlockMeetsItAndTheWinComesASecondLater) {
  dropBlock(onTheWay(0.5f));
  ASSERT_TRUE(runUntil([this] { return !atStart(); }, 2));
  engine::Vec3 stopped{};
  ASSERT_TRUE(runUntil(
      [&] {
        engine::Vec3 p = world(Car);
        bool still = (p - stopped).length() < 1e-3f;
        stopped = p;
        return still;
      },
      1));
  double t = now();
  EXPECT_LT((stopped - start_).length(), (world(Target) - start_).length() * 0.6f);
  EXPECT_GT(stopped.y, start_.y + 20);
  runTo(t, 0.9);
  EXPECT_TRUE(correct().empty());
  runTo(t, 1.1);
  EXPECT_EQ(correct().size(), 1u);
  game.advance(2);
  EXPECT_EQ((world(Car) - stopped).length(), 0);
}

TEST_F(Level219Test, ASaveAfterTheCrashStillWinsAndTheRestartEndsWithoutAnExplosion) {
  runTo(opened_, 2.8);
  ASSERT_TRUE(exploded());
  dropBlock(at(Car));
  double saved = now();
  runTo(saved, 1.1);
  ASSERT_EQ(correct().size(), 1u);
  // The wrong effect of the crash still came and the car starts again; the
  // level passes before that drive could end.
  ASSERT_TRUE(runUntil([this] { return atStart(); }, 3));
  runTo(saved, 3.9);
  EXPECT_FALSE(exploded(3));
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level219_test
