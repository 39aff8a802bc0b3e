// Tom16 through its scene: Tom near the monkey drives it round its posts;
// the coconut thrown while the monkey sits at the second post and Tom stands
// on the spot hits it, any other throw misses and comes back.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/tom/tom_test.h"

namespace tom16_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level";
const std::string Monkey = Level + "/Monkey", Tom = Level + "/TomSide", Coconut = Level + "/Coconut";
const std::string Spot = Level + "/specialPos";
std::string post(int i) { return Level + "/Post" + std::to_string(i); }

class Tom16Test : public TomTest {
 protected:
  void SetUp() override {
    open("Tom16");
    coconutHome = anchored(Coconut);
  }
  // Tom onto the monkey and left there; the monkey moves off to the next post.
  void nudge() {
    drag(Tom, Monkey);
    game.advance(0.6f);
  }
  bool atPost(int i) { return (world(Monkey) - world(post(i))).length() < 1; }
  void tomToSpot() { drag(Tom, Spot); }
  void throwIt() {
    tap(Coconut);
    game.frames(1);
  }
  engine::Vec2 coconutHome;
};

TEST_F(Tom16Test, ThrownAtTheSecondPostWithTomOnTheSpotTheCoconutHitsAndWinsOnce) {
  ASSERT_TRUE(atPost(0));
  nudge();
  ASSERT_TRUE(atPost(1));
  tomToSpot();
  throwIt();
  for (int i = 0; i < 60 && object(Monkey).activeSelf(); ++i) game.frames(1);
  EXPECT_FALSE(object(Monkey).activeSelf());
  EXPECT_TRUE(object(Level + "/MonkeyDizzy").activeSelf());
  expectWinEffectAfter(0.9f);
  throwIt();
  expectPassesOnce();
}

struct MissCase {
  const char* name;
  bool nudged;  // the monkey moved on to the second post first
  bool onSpot;
  int postAfter;
};

class Tom16Misses : public Tom16Test, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Tom16Misses, AThrowAtTheWrongMomentMissesAndTheCoconutComesBack) {
  const MissCase& c = GetParam();
  if (c.nudged) nudge();
  if (c.onSpot) tomToSpot();
  throwIt();
  game.advance(0.6f);
  EXPECT_EQ(anchored(Coconut), coconutHome);
  EXPECT_TRUE(object(Monkey).activeSelf());
  EXPECT_TRUE(atPost(c.postAfter));
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tom16, Tom16Misses,
                         ::testing::Values(MissCase{"AtTheFirstPostOnTheSpot", false, true, 0},
                                           MissCase{"AtTheSecondPostOffTheSpotDrivesItOn", true, false, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Tom16Test, AThrowWhileTheMonkeyMovesDoesNothing) {
  drag(Tom, Monkey);
  game.frames(5);  // on its way to the next post
  throwIt();
  game.advance(0.2f);
  EXPECT_EQ(anchored(Coconut), coconutHome);
}

TEST_F(Tom16Test, TomKeptNextToTheMonkeyKeepsItCircling) {
  lastPoint_ = at(Tom);
  press(Tom);
  for (int i = 1; i <= 4; ++i) {
    moveTo(at(Monkey), 0.1f);
    game.advance(0.55f);
    EXPECT_TRUE(atPost(i % 4)) << "step " << i;
  }
  release();
}

}  // namespace tom16_test
