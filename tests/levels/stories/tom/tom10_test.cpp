// Tom10 through its scene: the key opens the dog's cage and the dog scares
// the cats off the girl cat; only then does the chocolate brought to her
// win. The mouse breaks the bench on the side.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/tom/tom_test.h"

namespace tom10_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level";
// Built from Level, which must stay defined above: strings at namespace scope are initialised in
// the order they stand in the file.
const std::string Key = Level + "/Key", Lock = Level + "/CageClosed/keyTrig", Girl = Level + "/catTrig";
const std::string Mouse = Level + "/Mouse", Bench = Level + "/benchTrig";

class Tom10Test : public TomTest {
 protected:
  void SetUp() override { open("Tom10"); }
  // The key losing its drag marks that the lock has taken it; the cage itself changes over within
  // the next 0.6 s. A failed ASSERT leaves only this helper, and the calling test runs on.
  void openTheCage() {
    ASSERT_TRUE(slideUntil(Key, Lock, [&] { return !dragEnabled(Key); }));
    game.advance(0.6f);
    ASSERT_TRUE(object(Level + "/CageOpen").activeSelf());
  }
  // The chocolate is taken out from under the level once dragged.
  std::string chocolate() { return Level + "/Chocolate"; }
  // The result of the slide is dropped, so a test has to see from the drag, the looks or the win
  // that she took it.
  void chocolateToTheGirl() { slideUntil(chocolate(), Girl, [&] { return !dragEnabled(chocolate()); }); }
};

TEST_F(Tom10Test, TheKeyOpensTheCageAndTheCatsRunOff) {
  ASSERT_TRUE(slideUntil(Key, Lock, [&] { return !dragEnabled(Key); }));
  EXPECT_TRUE(object(Level + "/Cats").activeSelf());
  game.advance(0.6f);
  EXPECT_NEAR(object(Key).transform().localScale().x, 0, 1e-4f);
  EXPECT_FALSE(object(Level + "/CageClosed").activeSelf());
  EXPECT_TRUE(object(Level + "/CageOpen").activeSelf());
  EXPECT_FALSE(object(Level + "/Cats").activeSelf());
  EXPECT_TRUE(object(Level + "/CatsGone").activeSelf());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Tom10Test, TheChocolateBeforeTheCageOpensDoesNothingAndWinsWhenBroughtAgainLater) {
  drag(chocolate(), Girl);
  game.advance(1);
  EXPECT_TRUE(dragEnabled(chocolate()));
  EXPECT_EQ(sprite(Girl), "emoji:😿");
  openTheCage();
  // First 400 units away from where it is, so that the slide after it brings the chocolate to her
  // anew.
  drag(chocolate(), at(chocolate()) + engine::Vec2{0, -400});
  chocolateToTheGirl();
  EXPECT_FALSE(dragEnabled(chocolate()));
  EXPECT_EQ(sprite(Girl), "emoji:😻");
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😻");
  expectWinEffectAfter(1.4f);
  // The chocolate is spent by now, so one more drag must not add a second win.
  drag(chocolate(), Girl);
  expectPassesOnce();
}

TEST_F(Tom10Test, TheMouseBreaksTheBenchWithoutBearingOnTheWin) {
  ASSERT_TRUE(slideUntil(Mouse, Bench, [&] { return !object(Mouse).activeSelf(); }));
  EXPECT_TRUE(object(Level + "/MouseOnBench").activeSelf());
  // The bench outlasts the mouse's arrival and gives way to the broken one within the next 1.05 s.
  EXPECT_TRUE(object(Level + "/Bench").activeSelf());
  game.advance(1.05f);
  EXPECT_FALSE(object(Level + "/Bench").activeSelf());
  EXPECT_TRUE(object(Level + "/BenchBroken").activeSelf());
  EXPECT_EQ(passes(), 0);
  openTheCage();
  chocolateToTheGirl();
  expectPassesOnce();
}

TEST_F(Tom10Test, TheKeyOnAnythingButTheLockDoesNothing) {
  drag(Key, Girl);
  game.advance(1);
  EXPECT_TRUE(dragEnabled(Key));
  EXPECT_NEAR(object(Key).transform().localScale().x, 1, 1e-4f);
  EXPECT_TRUE(object(Level + "/CageClosed").activeSelf());
}

}  // namespace tom10_test
