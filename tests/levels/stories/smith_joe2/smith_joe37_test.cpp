// The bomb counts down from five while it hops 0, 1, 2, 0: going off on spot 0 blows Dracula away, a win once; on
// another spot or in the air it loses once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe37.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe37Test : public SmithJoe2Test {
 public:
  SmithJoe37Test() { open("SmithJoe217"); }
  SmithJoe37& level() { return component<SmithJoe37>("Canvas/Level"); }
  void bomb() { tap("Canvas/Level/Bomb"); }
};

TEST_F(SmithJoe37Test, GoingOffOnSpotZeroBlowsDraculaAwayOnce) {
  runTo(1.1);
  EXPECT_EQ(level().bombPos, 1) << "it hopped to spot 1 at once";
  EXPECT_EQ(component<engine::Label>("Canvas/Level/Bomb/Count").text(), "4");
  runTo(2.2);
  bomb();
  runTo(3.3);
  EXPECT_EQ(level().bombPos, 2);
  bomb();
  runTo(4.4);
  EXPECT_EQ(level().bombPos, 0);
  EXPECT_TRUE(object("Canvas/Level/Scared").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Grin").activeSelf());
  runTo(5.05);
  EXPECT_TRUE(object("Canvas/Level/Explosion").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Bomb").activeSelf());
  game.advance(1.1f);
  EXPECT_EQ(anchored("Canvas/Level/Dracula"), anchored("Canvas/Level/Away")) << "blown away";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe37Test, GoingOffAnywhereElseLosesOnce) {
  struct Case {
    const char* name;
    std::vector<double> taps;
    int at;  // bombPos when it goes off
  };
  const Case kCases[] = {
      {"OnSpotOne", {}, 1},
      {"OnSpotTwo", {1.5}, 2},
      {"InTheAir", {1.5, 4.5}, -1},
      {"SentOnFromSpotZero", {1.2, 2.3}, -1},  // on 0 at 3.3, off again by itself at 4.3
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe217");
    for (double t : c.taps) {
      runTo(t);
      bomb();
    }
    runTo(5.05);
    EXPECT_TRUE(level().over);
    EXPECT_EQ(level().bombPos, c.at);
    expectFailsOnce(1);
  }
}

TEST_F(SmithJoe37Test, TapsInTheAirOrOnSpotZeroDoNothing) {
  game.frames(5);
  bomb();  // in the air on its first hop
  runTo(1.1);
  EXPECT_EQ(level().bombPos, 1);
  bomb();
  runTo(2.2);
  bomb();
  runTo(3.3);
  EXPECT_EQ(level().bombPos, 0);
  bomb();  // on spot 0: only its own second sends it on
  game.frames(3);
  EXPECT_EQ(level().bombPos, 0);
}

}  // namespace
