// The cops set against each other: the gun hits cop 1 and, within a second, lands in cop 2's hand; cop 1 turns,
// the two fight and the prisoners walk out. Too slow, and cop 1 calms down for another try.
#include <gtest/gtest.h>

#include "levels/stories/prison/prison_fixture.h"

namespace prison17_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison17Test : public PrisonTest {
 public:
  Prison17Test() { open("Prison17"); }
  void gunTo(const std::string& cop) { drag(L + "Gun", L + cop); }
};

TEST_F(Prison17Test, TheGunInCopTwosHandMakesTheCopsFightAndThePrisonersWalkOut) {
  gunTo("cop1");
  EXPECT_TRUE(shown(L + "cop1/Hit"));
  gunTo("cop2");
  EXPECT_TRUE(shown(L + "cop2/Gun"));
  EXPECT_FALSE(shown(L + "Gun"));
  game.advance(0.8);
  EXPECT_EQ(object(L + "cop1").transform().localScale().x, -1) << "he turns to cop 2";
  EXPECT_TRUE(shown(L + "cop1/Angry"));
  game.advance(1);
  EXPECT_TRUE(shown(L + "Fight"));
  EXPECT_FALSE(shown(L + "cop1"));
  game.advance(1.1);
  EXPECT_TRUE(shown(L + "Prisoner0/Glad"));
  expectPassesOnce();
}

TEST_F(Prison17Test, TooSlowCopOneCalmsDownAndTheNextTryWorks) {
  gunTo("cop1");
  game.advance(1.2);
  EXPECT_TRUE(shown(L + "cop1/Calm"));
  gunTo("cop2");
  EXPECT_FALSE(shown(L + "cop2/Gun")) << "cop 1 is calm again";
  gunTo("cop1");
  gunTo("cop2");
  EXPECT_TRUE(shown(L + "cop2/Gun"));
  EXPECT_GT(runUntilPassed(), 0);
}

TEST_F(Prison17Test, OutOfTurnTheGunDoesNothing) {
  gunTo("cop2");  // before the hit
  EXPECT_FALSE(shown(L + "cop2/Gun"));
  gunTo("cop1");
  gunTo("cop1");  // hit again while he yells
  EXPECT_TRUE(shown(L + "cop1/Hit"));
  game.advance(1.2);
  EXPECT_TRUE(shown(L + "cop1/Calm")) << "one hit, one calming down";
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace prison17_test
