// Level289 through its scene: the log, pinched to scale 1.4 or more, lies
// across the gap; boy and girl walk onto it and meet.
#include <gtest/gtest.h>

#include <string>

#include "core/components/pinchable_item.h"
#include "core/components/trigger_emitter.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/2xx/level289.h"
#include "levels/drag_fixture.h"

namespace level289_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Log = L + "Log", Gap = L + "Gap";

class Level289Test : public DragTest {
 protected:
  float scale() { return object(Log).transform().localScale().x; }
  // Length is read from the log's box collider, not its scale: the cases expect it on at 1.44 and
  // 1.5 and off at 1.2 and 0.6.
  bool long_() { return component<engine::BoxCollider2D>(Log).enabled(); }
  // Both arguments are finger distances in pixels. The extra frame runs before the caller checks
  // scale or collider.
  void pinch(float from, float to) {
    game.input().pinch(object(Log), from, to, 0.25f);
    game.frames(1);
  }
  void expectNear(const std::string& a, const std::string& b) {
    engine::Vec3 p = object(a).transform().position(), q = object(b).transform().position();
    EXPECT_NEAR(p.x, q.x, 0.5f) << a << " at " << b;
    EXPECT_NEAR(p.y, q.y, 0.5f) << a << " at " << b;
  }
};

struct PinchCase {
  const char* name;
  float from, to;  // finger distance, pixels; 0: no pinch
  // Expected result of the pinch: the starting 0.6 times to / from, held at 1.5. So 100 to 240
  // gives 1.44, while 100 to 300 would give 1.8 and stops at 1.5.
  float scale;
  bool bridges;
};

class Level289Pinches : public Level289Test, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(Level289Pinches, OnlyALongEnoughLogBridgesTheGap) {
  const PinchCase& c = GetParam();
  open("CaptainMary389");
  engine::Vec3 boy0 = object(L + "Boy").transform().position();
  if (c.from > 0) pinch(c.from, c.to);
  EXPECT_NEAR(scale(), c.scale, 1e-4);
  EXPECT_EQ(long_(), c.bridges);
  drag(Log, Gap);
  // A laid log loses its trigger, drag and pinch together; a log that is too short keeps all
  // three, so the player can go on stretching it.
  EXPECT_EQ(component<TriggerEmitter>(Log).enabled(), !c.bridges);
  EXPECT_EQ(dragEnabled(Log), !c.bridges);
  EXPECT_EQ(component<PinchableItem>(Log).enabled(), !c.bridges);
  game.advance(1.05f);
  if (!c.bridges) {
    EXPECT_FLOAT_EQ(object(L + "Boy").transform().position().x, boy0.x);
    EXPECT_FALSE(object(L + "Heart").activeSelf());
    // With the 1.05 s above this makes 5.05 s, well past the roughly 2 s a bridging log needs to
    // win, so a late win would show here.
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectNear(Log, Gap);
  expectNear(L + "Boy", L + "BoyEnd");
  expectNear(L + "Girl", L + "GirlEnd");
  EXPECT_TRUE(object(L + "Heart").activeSelf());
  EXPECT_EQ(sprite(L + "Boy"), "emoji:😊");
  EXPECT_EQ(sprite(L + "Girl"), "emoji:😍");
  // Now 1.55 s after the drag: the heart has grown to 1.5, but the win is still to come, and the
  // next half second brings it.
  game.advance(0.5f);
  EXPECT_NEAR(object(L + "Heart").transform().localScale().x, 1.5f, 1e-4);
  EXPECT_TRUE(correct().empty());  // a second after they meet
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The laid log takes no more fingers.
  pinch(100, 300);
  drag(Log, engine::Vec2{540, 300});
  game.advance(2);
  expectNear(Log, Gap);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level289Pinches,
                         ::testing::Values(PinchCase{"FullLength", 100, 300, 1.5f, true},
                                           PinchCase{"JustLongEnough", 100, 240, 1.44f, true},
                                           PinchCase{"TooShort", 100, 200, 1.2f, false},
                                           PinchCase{"Unpinched", 0, 0, 0.6f, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level289Test, ShortenedAgainTheLogNoLongerBridges) {
  open("CaptainMary389");
  pinch(100, 300);
  EXPECT_TRUE(long_());
  // Shrinks from the held 1.5, not from 1.8: 1.5 * 250 / 300 = 1.25, under the 1.4 needed.
  pinch(300, 250);
  EXPECT_FALSE(long_());
  drag(Log, Gap);
  game.advance(3);
  EXPECT_FALSE(object(L + "Heart").activeSelf());
  EXPECT_TRUE(correct().empty());
}

}  // namespace level289_test
