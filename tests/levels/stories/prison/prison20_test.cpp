// The last walk: the button makes the two walk or stop; walking into the light or while the guard looks out they
// are seen once, the end of the wall wins.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison20_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison20Test : public PrisonTest {
 public:
  Prison20Test() { open("Prison20"); }
  // The button, at the game time given (from the start).
  void toggleAt(double at) {
    runTo(start_, at);
    tap(L + "Walk");
    game.frames(1);
  }
  bool walking() { return shown(L + "Group/walking"); }
  float groupX() { return anchored(L + "Group").x; }
  bool steps() { return component<engine::AudioSource>("Canvas/Level").isPlaying(); }
  double start_ = now();
};

TEST_F(Prison20Test, StoppingForTheLightAndTheGuardGetsThemToTheEndOfTheWall) {
  toggleAt(0.1);
  EXPECT_TRUE(walking());
  EXPECT_TRUE(steps());
  toggleAt(4.5);
  EXPECT_FALSE(walking());
  EXPECT_FALSE(steps());
  const float x = groupX();
  runTo(start_, 10.5);  // the light and the guard come and go
  EXPECT_EQ(groupX(), x);
  EXPECT_TRUE(wrong().empty()) << "standing still they are never seen";
  toggleAt(10.7);
  ASSERT_TRUE(runUntil([&] { return shown(L + "Group/Free"); }, 2));
  EXPECT_GE(groupX(), 115);
  tap(L + "Walk");  // too late to change anything
  game.frames(2);
  EXPECT_TRUE(shown(L + "Group/Free"));
  EXPECT_FALSE(walking());
  expectPassesOnce();
}

TEST_F(Prison20Test, WalkingIntoTheLightIsSeenOnce) {
  toggleAt(0.1);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty() || !steps(); }, 6));
  EXPECT_FALSE(steps()) << "the steps stop";
  const float at = groupX();
  game.advance(0.5);
  EXPECT_EQ(groupX(), at);
  expectOneFailure(2);
}

TEST_F(Prison20Test, WalkingWhileTheGuardLooksOutIsSeenOnce) {
  toggleAt(0.1);
  toggleAt(2);
  toggleAt(7.5);  // the guard is out, the light far off
  game.advance(0.8);
  EXPECT_NEAR(object(L + "Guard/Alarm").transform().localScale().x, 1, 0.01f);
  expectOneFailure(2);
}

// The guard sees them from x -237 on, that value included.
TEST_F(Prison20Test, TheGuardSeesFromHisBoundOn) {
  const struct {
    float x;
    bool sees;
  } kCases[] = {{-238, false}, {-237, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    reopen();
    start_ = now();
    toggleAt(0.1);
    engine::Transform& guard = object(L + "Guard").transform();
    guard.setAnchoredPosition({c.x, guard.anchoredPosition().y});  // he waits at the start: nothing moves him
    game.frames(2);
    const float before = groupX();
    game.frames(5);
    EXPECT_EQ(groupX() == before, c.sees) << "seen, they stop";
  }
}

}  // namespace prison20_test
