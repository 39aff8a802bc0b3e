// Joe16 through its scene: aliens and cats pop up at random; every alien,
// and the one in the box, hit wins through the correct effect made at once;
// a cat hit loses once, the wrong effect over that cat.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe16.h"

namespace joe16_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Box = Level + "/Box", Boxed = Level + "/BoxedAlien", Hammer = Level + "/Hammer";

class Joe16Test : public DragTest {
 protected:
  void SetUp() override { open("Joe16"); }
  Joe16& level() { return component<Joe16>(Level); }
  // Waits until the item is up out of its hole, then taps it.
  void whack(const std::string& item) {
    const float rest = item == Level + "/Cat2" ? -310.f : 110.f;
    ASSERT_TRUE(runUntil([&] { return anchored(item).y > rest + 140; }, 4)) << item;
    tappedAt = world(item);
    tap(item);
    game.frames(2);
  }
  engine::Vec3 tappedAt{};
  void knockBox(int times) {
    for (int i = 0; i < times; ++i) {
      tap(Box);
      game.frames(2);
    }
  }
};

TEST_F(Joe16Test, EveryAlienAndTheBoxedOneWinAtOnceAndOnce) {
  whack(Level + "/Alien1");
  EXPECT_FALSE(object(Level + "/Alien1").activeSelf());
  EXPECT_NEAR(world(Hammer).x, world(Level + "/Alien1").x, 0.5f) << "the hammer swings over the tapped alien";
  whack(Level + "/Alien2");
  knockBox(3);
  EXPECT_TRUE(object(Box).activeSelf());
  game.advance(0.6f);
  EXPECT_FALSE(object(Box).activeSelf()) << "open once the third bounce ends";
  EXPECT_TRUE(correct().empty());
  tap(Boxed);
  game.frames(2);
  EXPECT_TRUE(level().over);
  ASSERT_EQ(correct().size(), 1u) << "the correct effect comes at once";
  // A cat tapped after the win does nothing.
  whack(Level + "/Cat1");
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Joe16Test, ACatHitLosesOnceWithTheEffectOverIt) {
  level_test::ReloadCount reloads(*this);
  whack(Level + "/Cat2");
  EXPECT_NEAR(world(Hammer).x, world(Level + "/Cat2").x, 0.5f);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object(Level));
  EXPECT_NEAR(wrong()[0]->transform().position().x, tappedAt.x, 0.5f);
  EXPECT_NEAR(wrong()[0]->transform().position().y, tappedAt.y, 5) << "where the cat was tapped";
  EXPECT_TRUE(level().over);
  tap(Level + "/Cat2");
  game.frames(2);
  EXPECT_EQ(wrong().size(), 1u) << "a second tap adds nothing";
  reloads.expectOnce();
}

TEST_F(Joe16Test, TheBoxOpensOnTheThirdKnockAndAFourthEndsItsBounceAtOnce) {
  struct Case {
    int knocks;
    float wait;
    bool open;
  };
  for (const Case& c : {Case{2, 1, false}, Case{3, 0.1f, false}, Case{4, 0, true}}) {
    SCOPED_TRACE(c.knocks);
    game.loadScene("Joe16");
    game.frames(1);
    knockBox(c.knocks);
    game.advance(c.wait);
    EXPECT_EQ(!object(Box).activeSelf(), c.open);
    EXPECT_EQ(level().boxHitCount, c.knocks);
  }
}

TEST_F(Joe16Test, PopsComeBetweenHalfASecondAndTwoAndAHalf) {
  // Each alien and cat rises within its first 2.75 s, and never in the first half second.
  const char* items[] = {"Alien1", "Alien2", "Cat1", "Cat2"};
  float down[4];
  for (int i = 0; i < 4; ++i) down[i] = anchored(Level + "/" + items[i]).y;
  game.advance(0.45f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(anchored(Level + "/" + items[i]).y, down[i]) << items[i];
  bool rose[4] = {};
  for (int f = 0; f < 140; ++f) {
    game.frames(1);
    for (int i = 0; i < 4; ++i) rose[i] = rose[i] || anchored(Level + "/" + items[i]).y > down[i] + 1;
  }
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(rose[i]) << items[i];
}

}  // namespace joe16_test
