// Tom18 through its scene: a tapped mole hides and another pops up at
// random, never at the same hole; stones plug the holes with no mole out.
// Once fewer than two holes are left, the last mole scares the lion off and
// the meat brought to Tom wins.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/stories/tom/tom_test.h"

namespace tom18_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Meat = Level + "/Meat", Tom = Level + "/TomSide";
std::string hole(int i) { return Level + "/Hole" + std::to_string(i); }
std::string mole(int i) { return Level + "/Mole" + std::to_string(i); }
std::string stone(int i) { return Level + "/Stone" + std::to_string(i); }

class Tom18Test : public TomTest {
 protected:
  void SetUp() override { open("Tom18"); }
  bool out(int i) { return object(mole(i)).transform().sizeDelta().y > 79; }
  int moleOut() {
    for (int i = 0; i < 4; ++i)
      if (out(i)) return i;
    return -1;
  }
  // The mole that is out tapped; the next one has come up 2.6 s later.
  void whack(int i) {
    tap(mole(i));
    game.advance(2.6f);
  }
  bool plugged(int s, int h) { return (world(stone(s)) - world(hole(h))).length() < 1; }
};

TEST_F(Tom18Test, ATappedMoleHidesAndAnotherPopsUpAtADifferentHole) {
  int last = moleOut();
  ASSERT_EQ(last, 0);
  for (int round = 0; round < 6; ++round) {
    tap(mole(last));
    game.advance(0.6f);
    EXPECT_EQ(moleOut(), -1) << "none is out between a tap and the next";
    game.advance(2);
    const int next = moleOut();
    ASSERT_NE(next, -1);
    EXPECT_NE(next, last);
    EXPECT_TRUE(component<ButtonExtended>(mole(next)).interactable);
    last = next;
  }
  EXPECT_TRUE(object(Level + "/Lion1").activeSelf());
}

TEST_F(Tom18Test, AStoneOnTheHoleWhoseMoleIsOutDoesNothing) {
  drag(stone(1), hole(0));
  game.advance(0.6f);
  EXPECT_FALSE(plugged(1, 0));
  EXPECT_TRUE(dragEnabled(stone(1)));
  drag(stone(1), hole(1));
  EXPECT_TRUE(plugged(1, 1));
  EXPECT_FALSE(dragEnabled(stone(1)));
}

TEST_F(Tom18Test, WithOneHoleLeftTheLastMoleScaresTheLionAndTheMeatWinsOnce) {
  // The meat stays under the lion until then.
  const engine::Vec2 meat = anchored(Meat);
  drag(Meat, Tom);
  EXPECT_EQ(anchored(Meat), meat);
  drag(stone(1), hole(1));
  drag(stone(2), hole(2));
  whack(0);
  ASSERT_EQ(moleOut(), 3);  // the only other hole
  drag(stone(3), hole(0));
  EXPECT_TRUE(object(Level + "/Lion1").activeSelf());
  tap(mole(3));
  game.advance(1.9f);
  EXPECT_TRUE(object(Level + "/Lion1").activeSelf());
  game.advance(0.2f);
  EXPECT_TRUE(object(Level + "/Lion2").activeSelf());
  EXPECT_FALSE(dragEnabled(Meat));
  game.advance(0.8f);
  EXPECT_TRUE(object(Level + "/Lion3").activeSelf());
  EXPECT_TRUE(dragEnabled(Meat));
  ASSERT_TRUE(slideUntil(Meat, Tom, [&] { return !object(Meat).activeSelf(); }));
  EXPECT_EQ(sprite(Tom), "emoji:😻");
  expectWinEffectAfter(1.4f);
  expectPassesOnce();
}

}  // namespace tom18_test
