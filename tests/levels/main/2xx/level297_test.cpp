// Level297 through its scene: a horn every ten seconds while the taxi
// driver sleeps at the front of a jam wider than the screen. Dragged into
// view and tapped, he wakes and both cars drive off; the level passes 3 s
// after the tap.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level297.h"
#include "levels/drag_fixture.h"

namespace level297_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Street = L + "Street";
const std::string Yellow = Street + "/CarYellow";
const std::string Red = Street + "/CarRed";
const std::string Driver = Yellow + "/Driver";

class Level297Test : public DragTest {
 protected:
  // The street dragged sideways by dx screen points, from a spot on the road.
  void dragStreet(float dx) {
    engine::Vec2 from = at(L + "Track") + engine::Vec2{dx < 0 ? 450.0f : -450.0f, 0};
    lastPoint_ = from;
    game.input().touchDown(0, from);
    game.frames(1);
    moveTo(from + engine::Vec2{dx, 0});
    release();
  }
  bool onScreen(const std::string& path) {
    engine::Vec2 p = at(path);
    return p.x > 0 && p.x < 1080;
  }
  bool tapTheDriver() {
    dragStreet(-900);
    dragStreet(-900);
    if (!onScreen(Driver)) return false;
    tap(Driver);
    game.frames(1);
    return true;
  }
};

TEST_F(Level297Test, TheHornSoundsEveryTenSecondsWhileHeSleeps) {
  auto horn = sound("level297_horn", 0.5);
  open("CaptainMary397");
  // The first horn comes as the scene starts.
  EXPECT_EQ(playing(horn), 1);
  for (int k = 1; k <= 2; ++k) {
    game.advance(9.5f);
    EXPECT_EQ(playing(horn), 0) << k;
    game.advance(0.55f);
    EXPECT_EQ(playing(horn), 1) << k;
  }
}

TEST_F(Level297Test, TheStreetDragsOnlyAsFarAsItGoes) {
  open("CaptainMary397");
  float start = anchored(Street).x;
  EXPECT_FALSE(onScreen(Driver));
  EXPECT_TRUE(onScreen(Red));
  dragStreet(-900);
  dragStreet(-900);
  dragStreet(-900);
  EXPECT_NEAR(anchored(Street).x, start - 2160, 0.5f);
  EXPECT_TRUE(onScreen(Driver));
  dragStreet(3000);
  EXPECT_NEAR(anchored(Street).x, start, 0.5f);
}

// The tap at some moment of the horn's rhythm (seconds after the start).
struct WakeCase {
  const char* name;
  float tapAfter;
};

class Level297Wakes : public Level297Test, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(Level297Wakes, TheDriverWakesTheCarsLeaveAndNoHornFollows) {
  const WakeCase& c = GetParam();
  auto horn = sound("level297_horn", 0.5), wake = sound("level297_wake", 5);
  auto engines = sound("level297_engines", 10);
  open("CaptainMary397");
  double t0 = game.ctx().time().time;
  game.advance(c.tapAfter);
  ASSERT_TRUE(tapTheDriver());
  double tapped = game.ctx().time().time;
  EXPECT_FALSE(component<ButtonExtended>(Driver).interactable);
  EXPECT_FALSE(object(Yellow + "/SleepFX").activeSelf());
  EXPECT_EQ(playing(wake), 1);
  EXPECT_FALSE(dragEnabled(Street));
  // The street stays put now.
  float street = anchored(Street).x;
  dragStreet(800);
  EXPECT_NEAR(anchored(Street).x, street, 0.01f);
  const float yellowX = anchored(Yellow).x, redX = anchored(Red).x;
  auto since = [&] { return game.ctx().time().time - tapped; };
  while (since() < 0.95) game.frames(1);
  EXPECT_EQ(playing(engines), 0);
  EXPECT_FLOAT_EQ(anchored(Yellow).x, yellowX);
  while (anchored(Yellow).x == yellowX && since() < 1.1) game.frames(1);
  // A second after the tap the yellow car leaves; the red one 0.15 s later.
  double off = game.ctx().time().time - 1.0 / 60;
  EXPECT_NEAR(off - tapped, 1, 0.05);
  EXPECT_EQ(playing(engines), 1);
  EXPECT_GT(anchored(Yellow).x, yellowX);
  game.advance(0.1f);
  EXPECT_FLOAT_EQ(anchored(Red).x, redX);
  while (game.ctx().time().time - off < 1.1) game.frames(1);
  // Towards x 5000 at 300 units a second on the default ease (OutQuad), so
  // the whole way takes (5000 - x) / 300 s.
  auto expected = [](float from, double moving) {
    double d = (5000 - from) / 300.0, f = moving / d;
    return from + (5000 - from) * (1 - (1 - f) * (1 - f));
  };
  double moved = game.ctx().time().time - off;
  EXPECT_NEAR(anchored(Yellow).x, expected(yellowX, moved), 12);
  EXPECT_NEAR(anchored(Red).x, expected(redX, moved - 0.15), 12);
  // Bobbing up and down by a tenth of their height.
  for (const std::string& car : {Yellow, Red}) {
    float bob = object(car).transform().localScale().y;
    EXPECT_GE(bob, 1 - 1e-4f) << car;
    EXPECT_LE(bob, 1.1f + 1e-4f) << car;
  }
  while (since() < 2.95) game.frames(1);
  EXPECT_TRUE(correct().empty());
  while (since() < 3.05) game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Tapping him again does nothing, and the horn's next ten-second mark
  // (when the level is still there) sounds nothing.
  tap(Driver);
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  while (game.ctx().time().time - t0 < 10.5 && passes() == 0) {
    game.frames(1);
    ASSERT_EQ(playing(horn), 0) << "a horn after the tap";
  }
  if (passes() == 0) {
    EXPECT_GT(runUntilPassed(), 0);
  }
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Wakes, Level297Wakes,
                         ::testing::Values(WakeCase{"RightAway", 0}, WakeCase{"JustBeforeTheSecondHorn", 8.5f}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level297_test
