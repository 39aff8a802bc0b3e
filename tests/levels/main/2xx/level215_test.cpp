// Level215 through its scene: ten numbers tapped in order within five
// seconds, 7 and 8 swapping places after the sixth tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "levels/main/2xx/level215.h"
#include "levels/drag_fixture.h"

namespace level215_test {

using level_test::DragTest;

// Taps the numbers by name and checks places, visibility, clock and effects. A finished run must
// stop the clock and win about a second later, while a wrong tap or the timeout must restore all
// ten buttons, both swapped places and the full time. The last test steps through one whole
// countdown and compares the label's changes with the tick sound.
const std::string L = "Canvas/Level/";
std::string Num(int n) { return L + "Num" + std::to_string(n); }

class Level215Test : public DragTest {
 protected:
  engine::Vec3 where(int n) { return object(Num(n)).transform().position(); }
  // Starts at 1 every time, so it suits only a fresh or just reset level.
  void tapUpTo(int last) {
    for (int n = 1; n <= last; ++n) tap(Num(n));
  }
  void expectAtPlace(int n, engine::Vec3 p) {
    EXPECT_NEAR(where(n).x, p.x, 0.01f) << n;
    EXPECT_NEAR(where(n).y, p.y, 0.01f) << n;
  }
};

TEST_F(Level215Test, TheTenInOrderWinOnceAndStopTheClock) {
  open("Fitness315");
  // Taken before any tap, as both the swap and the reset are measured against these places.
  engine::Vec3 seven = where(7), eight = where(8);
  tapUpTo(5);
  expectAtPlace(7, seven);
  tap(Num(6));
  // The sixth tap swaps 7 and 8.
  expectAtPlace(7, eight);
  expectAtPlace(8, seven);
  tap(Num(7));
  tap(Num(8));
  tap(Num(9));
  tap(Num(10));
  for (int n = 1; n <= 10; ++n) EXPECT_FALSE(object(Num(n)).activeSelf()) << n;
  Level215& level = component<Level215>("Canvas/Level");
  EXPECT_TRUE(level.over);
  // The value is kept right after the tenth tap and must be exactly the same later, which proves
  // the clock stands rather than merely not having run out.
  float left = level.timer;
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The clock stands, so no timeout comes after the win.
  game.advance(1.5f);
  EXPECT_EQ(level.timer, left);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

struct ResetCase {
  const char* name;
  std::vector<int> taps;
  bool timeout;  // no wrong tap: the five seconds run out
};

class Level215Resets : public Level215Test, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Level215Resets, AWrongTapOrTheTimeoutPutsEveryButtonBack) {
  const ResetCase& c = GetParam();
  open("Fitness315");
  engine::Vec3 seven = where(7), eight = where(8);
  double opened = game.ctx().time().time;
  for (int n : c.taps) tap(Num(n));
  if (c.timeout) {
    EXPECT_TRUE(wrong().empty());
    // 400 frames are about 6.7 s at 60 a second, enough to pass the five seconds but still ending
    // if no timeout comes. The tolerance below is two and a half frames.
    for (int i = 0; i < 400 && wrong().empty(); ++i) game.frames(1);
    EXPECT_NEAR(game.ctx().time().time - opened, 5.0, 2.5 / 60);
  }
  game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(object(Num(n)).activeSelf()) << n;
  expectAtPlace(7, seven);
  expectAtPlace(8, eight);
  Level215& level = component<Level215>("Canvas/Level");
  EXPECT_EQ(level.lastClickedButton, -1);
  // The clock may already have run for a few frames since the reset, hence the tolerance of 0.1 s.
  EXPECT_NEAR(level.timer, level.timerMax, 0.1f);
  // The full time runs again at once: the ten in order now win.
  tapUpTo(10);
  game.advance(1.1f);
  EXPECT_EQ(correct().size(), 1u);
}

// In EightRightAfterTheSwap the 8 stands where 7 used to be and is still a mistake: the number
// counts, not the place. TimeoutAfterTheSwap has seven buttons hidden and two moved, so the reset
// has everything to undo.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, Level215Resets,
    ::testing::Values(ResetCase{"ThreeAfterOne", {1, 3}, false},
                      ResetCase{"EightRightAfterTheSwap", {1, 2, 3, 4, 5, 6, 8}, false},
                      ResetCase{"TenFirst", {10}, false}, ResetCase{"TimeoutAfterTheSwap", {1, 2, 3, 4, 5, 6, 7}, true},
                      ResetCase{"TimeoutUntouched", {}, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level215Test, TheClockTicksEachWholeSecondFromFiveAndStartsAgainAtTheTimeout) {
  open("Fitness315");
  // Much shorter than a second, so a tick heard when the label changes belongs to that change and
  // not to the one before.
  auto tick = sound("tick", 0.1);
  component<Level215>("Canvas/Level").timerSound = {"tick"};
  auto& label = component<engine::Label>(L + "Timer");
  EXPECT_EQ(label.text(), "5");
  std::vector<std::string> seen;
  int ticks = 0;
  // 330 frames are 5.5 s: past the timeout, so the label shows 5 again, but too early for the next
  // 4.
  for (int i = 0; i < 5 * 60 + 30; ++i) {
    game.frames(1);
    if (seen.empty() || seen.back() != label.text()) {
      seen.push_back(label.text());
      ticks += playing(tick) > 0;
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1", "5"}));
  // The label list has six entries against five ticks, so one entry comes without a tick; the test
  // does not say which.
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(wrong().size(), 1u);
}

}  // namespace level215_test
