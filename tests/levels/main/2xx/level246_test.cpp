// Level246 through its scene: the window opened by a tap and the cloche
// swiped off the chicken, in either order; the one that completes second
// brings the fly in, once, and the fly's meal passes the level.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "engine/animation/animator.h"
#include "levels/main/2xx/level246.h"
#include "levels/drag_fixture.h"

namespace level246_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Window = L + "Window";
const std::string Cloche = L + "Cloche";

class Level246Test : public DragTest {
 protected:
  void SetUp() override { open("SmithJoe2346"); }
  engine::Animator& scene() { return component<engine::Animator>("Canvas/Level"); }
  double now() { return game.ctx().time().time; }
  // A quick stroke: it counts on the frame after the press.
  void swipe(const std::string& item, engine::Vec2 d = {250, 60}) {
    lastPoint_ = at(item);
    press(item);
    moveTo(lastPoint_ + d, 1.0f / 60);
    release();
  }
};

struct OrderCase {
  const char* name;
  bool windowFirst;
  float gap;  // seconds from the first act to the second
  float fly;  // seconds from the first act to the fly
};

class Level246Orders : public Level246Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Level246Orders, TheActThatCompletesSecondBringsTheFlyOnce) {
  const OrderCase& c = GetParam();
  auto fly = sound("fly246", 10);
  auto act = [&](bool window) { window ? tap(Window) : swipe(Cloche); };
  const double t0 = now();
  act(c.windowFirst);
  game.advance(static_cast<float>(t0 + c.gap - now()));
  act(!c.windowFirst);
  for (int i = 0; i < 240 && !scene().isInState("anim"); ++i) {
    EXPECT_EQ(playing(fly), 0);
    game.frames(1);
  }
  ASSERT_TRUE(scene().isInState("anim"));
  EXPECT_NEAR(now() - t0, c.fly, 0.06);
  EXPECT_EQ(playing(fly), 1);
  // Both flags are up; nothing starts the fly again.
  game.advance(1.2f);
  EXPECT_EQ(playing(fly), 1);
  EXPECT_GT(scene().stateTime(), 1.2);
  EXPECT_EQ(sprite(Window), "window_open");
  EXPECT_FALSE(component<ButtonExtended>(Window).interactable);
  EXPECT_FALSE(component<SwipeableItem>(Cloche).enabled());
  engine::Vec3 end = world(L + "ClocheEnd"), lid = world(Cloche);
  EXPECT_NEAR(lid.x, end.x, 0.01f);
  EXPECT_NEAR(lid.y, end.y, 0.01f);
  EXPECT_NEAR(object(Cloche).transform().eulerAngles().z, 360 - 33, 0.01f);
  game.advance(1.4f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The acts again after the win: nothing more.
  tap(Window);
  swipe(Cloche);
  EXPECT_EQ(playing(fly), 1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// The cloche counts when its 1 s turn ends, the window 0.5 s after its tap.
INSTANTIATE_TEST_SUITE_P(Orders, Level246Orders,
                         ::testing::Values(OrderCase{"WindowLongBefore", true, 1, 2.03f},
                                           OrderCase{"WindowJustBefore", true, 0.1f, 1.13f},
                                           OrderCase{"ClocheLongBefore", false, 1.5f, 2.0f},
                                           OrderCase{"ClocheJustBefore", false, 0.2f, 1.03f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level246Test, OneActAloneNeverBringsTheFly) {
  tap(Window);
  game.advance(3);
  EXPECT_FALSE(scene().isInState("anim"));
  EXPECT_TRUE(component<Level246>("Canvas/Level").isWindowOpen);
  EXPECT_FALSE(component<Level246>("Canvas/Level").isClocheOpen);
  EXPECT_EQ(passes(), 0);
}

}  // namespace level246_test
