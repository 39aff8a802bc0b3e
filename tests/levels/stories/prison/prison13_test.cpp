// Andy's walk through the tunnels: a box on a square sends him the other way at the junction before it; square 0
// empty and squares 1 to 3 each with a box lead him out, anything else fails once with his steps stopped at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison13_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison13Test : public PrisonTest {
 public:
  Prison13Test() { open("Prison13"); }
  // Box n (1 to 3) onto square k.
  void boxOn(int n, int k) { drag(L + "box" + std::to_string(n), L + "Square" + std::to_string(k)); }
  void go() {
    tap(L + "Andy");
    game.frames(1);
  }
  bool walking() { return component<engine::AudioSource>("Canvas/Level").isPlaying(); }
  bool reached(int stop) { return (anchored(L + "Andy") - anchored(L + "Stop" + std::to_string(stop))).length() < 1; }
};

TEST_F(Prison13Test, BoxesBesideTheWayOutLeadAndyToTheDoor) {
  boxOn(1, 1);
  boxOn(2, 2);
  boxOn(3, 3);
  go();
  EXPECT_TRUE(walking());
  EXPECT_FALSE(dragEnabled(L + "box1")) << "the boxes are fixed once he walks";
  go();  // a second tap starts nothing
  ASSERT_TRUE(runUntil([&] { return reached(3); }, 8));
  game.frames(1);
  EXPECT_FALSE(walking());
  EXPECT_EQ(object(L + "Andy").transform().localScale().x, -1) << "he turned at the third stop";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

struct Route {
  const char* name;
  std::vector<int> squares;  // where boxes 1, 2, 3 go (-1: left where it is)
  int wrongStop;
};

TEST_F(Prison13Test, AWrongTurnEndsAtAGuardAndFailsOnce) {
  const Route kCases[] = {
      {"NoBoxes", {-1, -1, -1}, 5},
      {"BoxOnTheFirstSquare", {0, 1, 2}, 4},
      {"SecondSquareEmpty", {1, 3, -1}, 6},
      {"LastSquareEmpty", {1, 2, -1}, 7},
  };
  for (const Route& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    for (int n = 0; n < 3; ++n)
      if (c.squares[n] >= 0) boxOn(n + 1, c.squares[n]);
    go();
    ASSERT_TRUE(runUntil([&] { return reached(c.wrongStop); }, 8));
    game.frames(1);
    EXPECT_FALSE(walking()) << "his steps stop with the fail";
    expectOneFailure(1);
  }
}

TEST_F(Prison13Test, BumpingIntoABoxStopsAndyAndFails) {
  boxOn(1, 1);
  boxOn(2, 2);
  drag(L + "box3", L + "Stop0");  // right in his way
  go();
  ASSERT_TRUE(runUntil([&] { return !walking(); }, 5));
  const engine::Vec2 stopped = anchored(L + "Andy");
  game.advance(0.5);
  EXPECT_EQ(anchored(L + "Andy"), stopped);
  EXPECT_TRUE(wrong().empty()) << "the fail comes 1.5 s later";
  expectOneFailure(2);
}

}  // namespace prison13_test
