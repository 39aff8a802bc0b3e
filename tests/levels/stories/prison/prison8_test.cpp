// The tunnel under the fence: dug only while the button is held, won at full width; the box stops the cop it stands
// in front of, and a cop whose view reaches Andy fails the level.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison8_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison8Test : public PrisonTest {
 public:
  Prison8Test() { open("Prison8"); }
  float tunnel() { return object(L + "Tunnel").transform().sizeDelta().x; }
  bool digSounds() { return component<engine::AudioSource>("Canvas/Level").isPlaying(); }
  float copY(const std::string& cop) { return anchored(L + cop).y; }
  void boxBefore(const std::string& spot) { drag(L + "box", L + spot); }
};

TEST_F(Prison8Test, TheSlowCopHeldByTheBoxLetsTheTunnelReachTheFence) {
  boxBefore("BoxSpot");
  game.advance(3);
  const float held = copY("SlowCop");
  game.advance(2);
  EXPECT_EQ(copY("SlowCop"), held) << "he stands while the box is in his view";
  press(L + "Dig");
  EXPECT_TRUE(digSounds());
  game.advance(2);
  release();
  EXPECT_FALSE(digSounds()) << "the sound stops with the digging";
  const float dug = tunnel();
  EXPECT_NEAR(dug, 200, 5);
  game.advance(1);
  EXPECT_EQ(tunnel(), dug);
  press(L + "Dig");
  game.advance(3.1);
  EXPECT_GE(tunnel(), 500);
  EXPECT_FALSE(digSounds());
  release();
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

// Once the tunnel is through, a cop who comes round to Andy undoes nothing: the pass still comes, once.
TEST_F(Prison8Test, ACopReachingAndyAfterTheWinChangesNothing) {
  boxBefore("BoxSpot");
  press(L + "Dig");
  game.advance(5.2);
  release();
  ASSERT_GE(tunnel(), 500);
  drag(L + "box", L + "FastCopEnd");  // the slow cop walks on down to Andy
  ASSERT_TRUE(runUntil([&] { return copY("SlowCop") < -100; }, 3)) << "his view reaches Andy";
  game.advance(1.2);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Prison8Test, ABoxTakenAwayLetsTheCopWalkOnFromWhereHeStood) {
  boxBefore("BoxSpot");
  game.advance(3);
  const float held = copY("SlowCop");
  drag(L + "box", L + "FastCopEnd");  // out of his view, into the other lane's end
  game.advance(0.5);
  EXPECT_LT(copY("SlowCop"), held - 10);
  EXPECT_GT(copY("SlowCop"), held - 100) << "on from where he stood";
}

TEST_F(Prison8Test, ACopWhoseViewReachesAndyFailsOnce) {
  const char* kCases[] = {"NoBox", "BoxBeforeTheFastCop"};
  for (const char* c : kCases) {
    SCOPED_TRACE(c);
    reopen();
    if (std::string(c) == "BoxBeforeTheFastCop") boxBefore("FastCopEnd");
    press(L + "Dig");
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 8));
    EXPECT_FALSE(digSounds());
    EXPECT_LT(tunnel(), 500);
    release();
    expectOneFailure(0);
  }
}

}  // namespace prison8_test
