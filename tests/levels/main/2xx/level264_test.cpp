// Level264 through its scene: the hat swiped off the wood and no cloud left
// on the sun, in any order, let the sun light the fire; the frown then
// turns into a laugh and the level passes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "engine/animation/animator.h"
#include "levels/main/2xx/level264.h"
#include "levels/drag_fixture.h"

namespace level264_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string HatPath = L + "Hat";

enum class Act { Hat, Cloud1Off, Cloud2Off, Cloud1Back };

class Level264Test : public DragTest {
 protected:
  void SetUp() override {
    open("SmithJoe2364");
    game.frames(2);
  }
  engine::Animator& scene() { return component<engine::Animator>("Canvas/Level"); }
  Level264& level() { return component<Level264>("Canvas/Level"); }
  void play(Act a) {
    switch (a) {
      case Act::Hat:
        lastPoint_ = at(HatPath);
        press(HatPath);
        moveTo(lastPoint_ + engine::Vec2{-200, 100}, 0.1f);
        release();
        break;
      case Act::Cloud1Off: drag(L + "Cloud1", engine::Vec2{150, 1300}); break;
      case Act::Cloud2Off: drag(L + "Cloud2", engine::Vec2{150, 1050}); break;
      // Onto the sun's left part, clear of the other cloud's picture.
      case Act::Cloud1Back: drag(L + "Cloud1", at(L + "Sun") + engine::Vec2{-80, 20}); break;
    }
    game.frames(2);
  }
};

struct OrderCase {
  const char* name;
  std::vector<Act> acts;
  std::size_t lightsAfter;  // the act after which "anim" starts
};

class Level264Orders : public Level264Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Level264Orders, TheSunLightsTheFireOnceHatAndCloudsAreOff) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(level().sunTouches, 2);
  for (std::size_t i = 0; i < c.acts.size(); ++i) {
    SCOPED_TRACE(i);
    play(c.acts[i]);
    EXPECT_EQ(scene().isInState("anim"), i == c.lightsAfter);
    if (i == c.lightsAfter) break;
  }
  EXPECT_EQ(level().sunTouches, 0);
  EXPECT_TRUE(level().hatSwiped);
  EXPECT_FALSE(dragEnabled(L + "Cloud1"));
  EXPECT_FALSE(dragEnabled(L + "Cloud2"));
  EXPECT_FALSE(object(L + "Fire").activeSelf());
  game.advance(0.65f);
  EXPECT_TRUE(object(L + "Fire").activeSelf());
  EXPECT_FALSE(object(L + "Smoke").activeSelf());
  game.advance(1.4f);
  engine::Vec3 mouth = object(L + "Face/Mouth").transform().localScale();
  EXPECT_FLOAT_EQ(mouth.x, 1.5f);
  EXPECT_FLOAT_EQ(mouth.y, -1.5f);
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The hat and a cloud again after the win: nothing more.
  const engine::Vec3 cloud = world(L + "Cloud1");
  play(Act::Hat);
  play(Act::Cloud1Back);
  EXPECT_EQ(world(L + "Cloud1").x, cloud.x);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Level264Orders,
    ::testing::Values(OrderCase{"HatFirst", {Act::Hat, Act::Cloud1Off, Act::Cloud2Off}, 2},
                      OrderCase{"HatBetweenTheClouds", {Act::Cloud2Off, Act::Hat, Act::Cloud1Off}, 2},
                      OrderCase{"CloudsFirst", {Act::Cloud1Off, Act::Cloud2Off, Act::Hat}, 2},
                      // A cloud put back and taken off again while the other still covers it.
                      OrderCase{"CloudBackOnTheSun",
                                {Act::Hat, Act::Cloud1Off, Act::Cloud1Back, Act::Cloud1Off, Act::Cloud2Off}, 4}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level264Test, TheFireLightsWhileTheHatIsStillFlying) {
  play(Act::Cloud1Off);
  play(Act::Cloud2Off);
  const engine::Vec3 start = world(HatPath);
  play(Act::Hat);
  ASSERT_TRUE(scene().isInState("anim"));
  const engine::Vec3 now = world(HatPath), end = world(L + "HatEnd");
  EXPECT_NE(now.x, start.x);
  EXPECT_GT(std::abs(now.x - end.x), 10);
  game.advance(1);
  EXPECT_NEAR(world(HatPath).x, end.x, 0.01f);
  EXPECT_NEAR(world(HatPath).y, end.y, 0.01f);
  EXPECT_NEAR(object(HatPath).transform().eulerAngles().z, 25, 0.01f);
}

}  // namespace level264_test
