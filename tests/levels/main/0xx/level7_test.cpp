// Level7 through its scene: apples fall and rise across the screen; a
// falling one caught counts the question's number down, a rising one up.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "levels/main/0xx/level7.h"
#include "levels/drag_fixture.h"

namespace level7_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level7Test : public DragTest {
 protected:
  std::vector<Level7_Apple*> apples() { return game.ctx().findObjectsOfType<Level7_Apple>(); }
  // Frames until an apple flying that way is well inside the screen, clear
  // of the bars; then a finger taps it. The apple tapped, or nothing when
  // none came within the frames.
  std::optional<engine::Handle<Level7_Apple>> catchOne(bool falling, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      for (Level7_Apple* a : apples()) {
        engine::Vec2 p = engine::TestInputDriver::screenPointOf(a->gameObject());
        if (a->falling() == falling && p.y > 400 && p.y < 1400) {
          engine::Handle<Level7_Apple> caught(a);
          game.input().tap(p);
          return caught;
        }
      }
      game.frames(1);
    }
    return std::nullopt;
  }
  const std::string& question() { return component<engine::Label>(L + "Question").text(); }
};

TEST_F(Level7Test, ApplesStartEveryHalfToOneAndAHalfSecondsBeyondTheTopOrBottomAndFlyOn) {
  open("Tom107");
  struct Seen {
    double at;
    engine::Vec2 start;
    float speed;
  };
  std::map<Level7_Apple*, Seen> seen;
  std::vector<Seen> order;
  for (int i = 0; i < 20 * 60; ++i) {
    for (Level7_Apple* a : apples())
      if (!seen.count(a)) {
        Seen s{game.ctx().time().time, a->transform().anchoredPosition(), a->speed};
        seen[a] = s;
        order.push_back(s);
      }
    game.frames(1);
  }
  ASSERT_GE(order.size(), 14u);
  EXPECT_EQ(apples().size(), order.size());  // none taken away off the screen
  int falling = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const Seen& s = order[i];
    // Seen at most one frame's flight after its start.
    float y0 = s.start.y;
    EXPECT_GE(s.start.x, 150.0f);
    EXPECT_LE(s.start.x, 1080.0f - 150.0f);
    EXPECT_NEAR(std::abs(y0), 960.0f + 150.0f, 1100.0f / 60);
    EXPECT_GE(std::abs(s.speed), 1000.0f);
    EXPECT_LE(std::abs(s.speed), 1099.0f);
    EXPECT_EQ(s.speed < 0, y0 > 0) << "falling apples start above the top, rising ones below the bottom";
    falling += s.speed < 0;
    if (i > 0) {
      EXPECT_GE(order[i].at - order[i - 1].at, 0.5 - 1.5 / 60);
      EXPECT_LE(order[i].at - order[i - 1].at, 1.5 + 1.5 / 60);
    }
  }
  EXPECT_GT(falling, 0);
  EXPECT_LT(falling, static_cast<int>(order.size()));
}

TEST_F(Level7Test, FallingApplesCountDownRisingOnesUpAndZeroWinsOnce) {
  open("Tom107");
  EXPECT_EQ(question(), "Catch the apples: 5 to go.");
  for (int left = 4; left >= 1; --left) {
    ASSERT_TRUE(catchOne(true).has_value());
    EXPECT_EQ(question(), "Catch the apples: " + std::to_string(left) + " to go.");
  }
  auto rising = catchOne(false);
  ASSERT_TRUE(rising.has_value());
  EXPECT_FALSE(rising->get());  // a caught apple is taken away
  EXPECT_EQ(question(), "Catch the apples: 2 to go.");
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(catchOne(true).has_value());
  ASSERT_TRUE(catchOne(true).has_value());
  EXPECT_EQ(question(), "Catch the apples: 0 to go.");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // No more apples start, and those still flying catch nothing.
  game.frames(2);
  size_t left = apples().size();
  game.advance(1.6f);
  EXPECT_EQ(apples().size(), left);
  if (catchOne(true, 30) || catchOne(false, 30)) {
    EXPECT_EQ(question(), "Catch the apples: 0 to go.");
    EXPECT_EQ(correct().size(), 1u);
  }
  EXPECT_EQ(passes(), 0);
  expectPassesOnce();
}

}  // namespace level7_test
