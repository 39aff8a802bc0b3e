// Fitness15 through its scene: the photo app, her post and its likes; the
// eleventh like runs them up to 1042 and wins. Going home keeps the count;
// other apps black the screen out for a second. No fail.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness15.h"

namespace {

using level_test::DragTest;

// The tests tap their way between the home screen, the post and the other apps, and read the state
// from the screen's sprite, the counter's text and which buttons are shown. The level's count
// outlives a visit to the post, while the hearts and the inst list that goes with them are cleared
// on the way home.
const std::string L = "Canvas/Level/";

class Fitness15Test : public DragTest {
 public:
  Fitness15Test() { open("Fitness15"); }
  Fitness15& level() { return component<Fitness15>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  std::string screen() { return component<engine::Image>(L + "Screen").sprite(); }
  std::string counter() { return component<engine::Label>(L + "Counter").text(); }
  int hearts() { return object(L + "Hearts").childCount(); }
  // Post is hidden on the home screen, so Photos has to be tapped first and given a frame to bring
  // it up.
  void toThePost() {
    tap(L + "Photos");
    game.frames(1);
    tap(L + "Post");
    game.frames(1);
  }
  void like(int times) {
    // A frame after each tap keeps the likes separate presses.
    for (int i = 0; i < times; ++i) {
      tap(L + "Like");
      game.frames(1);
    }
  }
};

TEST_F(Fitness15Test, TheEleventhLikeRunsThemUpToTheWinOnce) {
  toThePost();
  EXPECT_EQ(screen(), "emoji:🌅");
  EXPECT_TRUE(shown(L + "Like"));
  EXPECT_FALSE(shown(L + "Photos"));
  like(10);
  EXPECT_EQ(counter(), "10");
  EXPECT_EQ(hearts(), 10);
  EXPECT_TRUE(shown(L + "Like")) << "ten likes do nothing special";
  like(1);
  EXPECT_FALSE(shown(L + "Like"));
  EXPECT_FALSE(shown(L + "Home"));
  game.advance(1.5f);
  // A value strictly between 11 and 1042 shows the number climbing gradually; 3.1 s after the last
  // like it has arrived.
  const int mid = std::stoi(counter());
  EXPECT_GT(mid, 11);
  EXPECT_LT(mid, 1042);
  game.advance(1.6f);
  EXPECT_EQ(counter(), "1042");
  EXPECT_EQ(hearts(), 11 + 10) << "a heart a like, and ten in the shower";
  expectPassesOnce();
}

TEST_F(Fitness15Test, GoingHomeTakesTheHeartsButKeepsTheCount) {
  toThePost();
  like(6);
  tap(L + "Home");
  game.frames(2);
  EXPECT_EQ(hearts(), 0);
  EXPECT_TRUE(level().inst.empty());
  EXPECT_EQ(level().count, 6);
  EXPECT_FALSE(shown(L + "Counter"));
  EXPECT_TRUE(shown(L + "Photos"));
  toThePost();
  // Six likes from the first visit and four now make ten, so the next is the eleventh although
  // only the fifth of this visit.
  like(4);
  EXPECT_EQ(counter(), "10");
  like(1);
  EXPECT_FALSE(shown(L + "Like")) << "the likes of both visits add up";
}

TEST_F(Fitness15Test, AnotherAppBlacksTheScreenOutForASecond) {
  tap(L + "Music");
  game.frames(1);
  EXPECT_EQ(screen(), "emoji:⬛");
  for (const char* b : {"Home", "Music", "Mail", "Photos"}) EXPECT_FALSE(shown(L + b)) << b;
  // The looks at about 0.9 s and 1.1 s bracket the one-second blackout.
  game.advance(0.9f);
  EXPECT_FALSE(shown(L + "Photos"));
  game.advance(0.2f);
  EXPECT_EQ(screen(), "emoji:🌄");
  for (const char* b : {"Home", "Music", "Mail", "Photos"}) EXPECT_TRUE(shown(L + b)) << b;
  EXPECT_FALSE(shown(L + "Post"));
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace
