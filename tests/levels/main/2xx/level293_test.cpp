// Level293 through its scene: a swipe along the horn, either way, blows it
// (out and back over a second), and the sleeper wakes, jumps and passes the
// level; other strokes and taps do nothing.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level293.h"
#include "levels/drag_fixture.h"

namespace level293_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Horn = L + "Horn";

class Level293Test : public DragTest {
 protected:
  void SetUp() override { open("CaptainMary393"); }
  // Works by hand because this slide lasts 0.1 s, six frames, where drag() would take 0.3. moveTo
  // starts from lastPoint_, so that must hold the horn's centre before the finger moves.
  void swipe(engine::Vec2 d) {
    lastPoint_ = at(Horn);
    press(Horn);
    moveTo(lastPoint_ + d, 0.1f);
    release();
  }
  float hornY() { return object(Horn).transform().localScale().y; }
};

struct StrokeCase {
  const char* name;
  engine::Vec2 d;
  bool blows;
};

class Level293Strokes : public Level293Test, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(Level293Strokes, ASwipeAlongTheHornWakesHim) {
  const StrokeCase& c = GetParam();
  auto horn = sound("horn293", 3), jump = sound("jump293", 0.3);
  // The tap comes first in each case; had it woken him, the checks below that he still sleeps
  // would fail.
  tap(L + "Sleeping");
  swipe(c.d);
  EXPECT_EQ(playing(horn), c.blows ? 1 : 0);
  if (!c.blows) {
    game.advance(2);
    EXPECT_FLOAT_EQ(hornY(), 1);
    EXPECT_TRUE(object(L + "Sleeping").activeSelf());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // Read before he jumps, as the base for the 250-unit rise checked at the end.
  const engine::Vec2 bed = anchored(L + "Awake");
  // The 0.4 s here, eight frames (0.13 s) of the second swipe and the 0.5 s after it come to just
  // over the one-second blow. Had that swipe restarted it, the horn would still be stretched at
  // the check for 1.
  game.advance(0.4f);
  EXPECT_GT(hornY(), 1.3f);
  // A second swipe while it blows: nothing.
  swipe(c.d);
  EXPECT_EQ(playing(horn), 1);
  EXPECT_TRUE(object(L + "Sleeping").activeSelf());
  game.advance(0.5f);
  EXPECT_FLOAT_EQ(hornY(), 1);
  EXPECT_FALSE(object(L + "Sleeping").activeSelf());
  EXPECT_TRUE(object(L + "Awake").activeSelf());
  EXPECT_EQ(playing(jump), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(0.55f);
  EXPECT_NEAR(anchored(L + "Awake").y, bed.y + 250, 0.01f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  swipe(c.d);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// A stroke may drift a little, 20 up over 200 along, and still blow the horn; 40 along it does
// not.
INSTANTIATE_TEST_SUITE_P(Strokes, Level293Strokes,
                         ::testing::Values(StrokeCase{"Rightwards", {200, 0}, true},
                                           StrokeCase{"Leftwards", {-200, 20}, true},
                                           StrokeCase{"Upwards", {0, 200}, false},
                                           StrokeCase{"TooShort", {40, 0}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level293_test
