// The secret safe: the candlestick turned 85 degrees or more snaps to 90 and slides the shelf aside; the safe opens
// on a tap, and its card on the screen wins once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace agent13_test {

using level_test::DragTest;

class Agent13Test : public DragTest {
 public:
  Agent13Test() { open("Agent13"); }
  RotateableItem& candle() { return component<RotateableItem>("Canvas/Level/Candle"); }
  float shelfX() { return object("Canvas/Level/Shelf").transform().anchoredPosition().x; }
  // The finger circles the candlestick's centre by degrees, counter-clockwise (screen points are y up).
  void turnCandle(float degrees) {
    const engine::Vec2 c = at("Canvas/Level/Candle");
    const float r = 30;  // screen pixels, on the candlestick
    auto on = [&](float deg) {
      return engine::Vec2{c.x + r * std::cos(deg * engine::kDeg2Rad), c.y + r * std::sin(deg * engine::kDeg2Rad)};
    };
    game.input().touchDown(0, on(0));
    game.frames(1);
    lastPoint_ = on(0);
    for (float d = 10; d <= degrees + 0.01f; d += 10) moveTo(on(d), 1.0f / 60);
    release();
  }
  void openSafe() {
    turnCandle(120);
    game.advance(1.2f);
    tap("Canvas/Level/SafeClosed");
    game.frames(2);
  }
};

TEST_F(Agent13Test, TheCardOnTheScreenBehindTheTurnedCandlestickWinsOnce) {
  tap("Canvas/Level/SafeClosed");  // behind the shelf: nothing
  game.frames(2);
  EXPECT_FALSE(object("Canvas/Level/SafeOpen").activeSelf());
  openSafe();
  EXPECT_NEAR(object("Canvas/Level/Candle").transform().localEulerAngles().z, 90, 0.01);
  EXPECT_FALSE(candle().enabled());
  ASSERT_TRUE(object("Canvas/Level/SafeOpen").activeSelf());
  drag("Canvas/Level/SafeOpen/Card", "Canvas/Level/Screen");
  EXPECT_TRUE(component<engine::Image>("Canvas/Level/Screen").enabled());
  EXPECT_FALSE(object("Canvas/Level/SafeOpen/Card").activeSelf());
  EXPECT_GT(runUntilPassed(), 1);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent13Test, TheShelfSlidesOnceTheCandlestickReachesEightyFive) {
  struct Case {
    float angle;
    bool slides;
  };
  const Case kCases[] = {{84.9f, false}, {85, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.angle);
    game.loadScene("Agent13");
    game.frames(1);
    const float x = shelfX();
    candle().angle = c.angle;
    game.advance(1.2f);
    EXPECT_EQ(candle().enabled(), !c.slides);
    EXPECT_EQ(shelfX() != x, c.slides);
    if (c.slides) {
      EXPECT_NEAR(object("Canvas/Level/Candle").transform().localEulerAngles().z, 90, 0.01);
    }
  }
}

TEST_F(Agent13Test, TheCardDroppedElsewhereDoesNothing) {
  openSafe();
  drag("Canvas/Level/SafeOpen/Card", "Canvas/Level/Candle");
  EXPECT_TRUE(object("Canvas/Level/SafeOpen/Card").activeSelf());
  EXPECT_FALSE(component<engine::Image>("Canvas/Level/Screen").enabled());
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

}  // namespace agent13_test
