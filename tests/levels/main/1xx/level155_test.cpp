// Level155 through its scene: the other things are only pictures; the
// diamond's first tap wins, a second changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "levels/level_fixture.h"

namespace level155_test {

using level_test::LevelTest;

const std::string L = "Canvas/Level/";

TEST_F(LevelTest, Level155TheDiamondIsTheHardestAndItsFirstTapWins) {
  open("Betty255");
  for (const char* decoy : {"Rock", "Bolt", "Brick"}) tap(L + decoy);
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());

  tap(L + "Diamond");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  tap(L + "Diamond");
  game.advance(0.5);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_GT(runUntilPassed(), 2);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level155_test
