// Level144 through its scene: aliens and cats pop out of their holes at
// random; every alien of one wave must be hit; a cat brings everything
// back for a new wave; the ground shields whatever is down in a hole.
#include "levels/main/1xx/level144.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level144_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// Anchored y of an item down in its hole. Aliens rise 250 from it, to -110, and cats 150, to -185;
// waitUp and waitDown measure against these values with half a unit of slack.
constexpr float kAlienRest = -360, kCatRest = -335;

class Level144Test : public DragTest {
 protected:
  void SetUp() override { open("Betty244"); }
  Level144& level() { return component<Level144>("Canvas/Level"); }
  float y(const std::string& path) { return anchored(path).y; }
  // Frames until the item stands fully up out of its hole (at most 4 s).
  bool waitUp(const std::string& path, float rest, float height) {
    // The height is checked before a frame is run, so an item that is already up returns true with
    // no time spent, at whatever point of its hold it happens to be.
    for (int i = 0; i < 240; ++i) {
      if (y(path) >= rest + height - 0.5f) return true;
      game.frames(1);
    }
    return false;
  }
  bool waitDown(const std::string& path, float rest) {
    for (int i = 0; i < 240; ++i) {
      if (y(path) <= rest + 0.5f) return true;
      game.frames(1);
    }
    return false;
  }
  // The tap follows in the same breath as the wait, because the alien holds for only about a
  // second. A failed ASSERT leaves just this helper, so the calling test runs on and fails at its
  // own checks.
  void hit(const std::string& alien) {
    ASSERT_TRUE(waitUp(alien, kAlienRest, 250)) << alien;
    tap(alien);
  }
  float weaponX() { return object(L + "Hammer").transform().position().x; }
};

TEST_F(Level144Test, EachRisesByItsHeightHoldsASecondAndDucksAgain) {
  struct Item {
    const char* name;
    float rest, height;
  };
  for (const Item& it : {Item{"Alien2", kAlienRest, 250}, Item{"Cat1", kCatRest, 150}}) {
    SCOPED_TRACE(it.name);
    const std::string path = L + it.name;
    // Waiting for the item to be down first makes the next wait end at the start of a hold. Caught
    // in mid-hold, the item could duck before the 0.9 s check.
    ASSERT_TRUE(waitDown(path, it.rest));
    ASSERT_TRUE(waitUp(path, it.rest, it.height));
    EXPECT_NEAR(y(path), it.rest + it.height, 0.5f);
    game.advance(0.9);
    EXPECT_NEAR(y(path), it.rest + it.height, 0.5f) << "held up for a second";
    // 0.9 + 0.4 is 1.3 s since the top, just past the 1 s hold and the 0.25 s descent.
    game.advance(0.4);
    EXPECT_NEAR(y(path), it.rest, 0.5f) << "down again after a quarter second";
    ASSERT_TRUE(waitUp(path, it.rest, it.height)) << "and up again later";
  }
}

TEST_F(Level144Test, AnAlienDownInItsHoleCannotBeHit) {
  // Guards the premise: the tap proves nothing unless the alien is still down.
  ASSERT_LT(y(L + "Alien1"), kAlienRest + 1);
  tap(L + "Alien1");
  EXPECT_TRUE(object(L + "Alien1").activeSelf());
  EXPECT_EQ(level().counter, 0);
}

TEST_F(Level144Test, EveryAlienHitWinsAtOnceAndACatAfterThatDoesNothing) {
  const float weaponY = object(L + "Hammer").transform().position().y;
  hit(L + "Alien3");
  EXPECT_FALSE(object(L + "Alien3").activeSelf());
  EXPECT_NEAR(weaponX(), object(L + "Alien3").transform().position().x, 0.01f);
  EXPECT_NEAR(object(L + "Hammer").transform().position().y, weaponY, 0.01f) << "the hammer keeps its height";
  EXPECT_EQ(level().counter, 1);
  hit(L + "Alien1");
  EXPECT_TRUE(correct().empty());
  hit(L + "Alien2");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Kept for an exact comparison below: a cat tapped after the win must not even move the hammer.
  const float after = weaponX();
  ASSERT_TRUE(waitUp(L + "Cat2", kCatRest, 150));
  tap(L + "Cat2");
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(weaponX(), after);
  EXPECT_FALSE(object(L + "Alien1").activeSelf()) << "no new wave";
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level144Test, ACatHitBeforeTheLastAlienBringsEveryAlienBack) {
  hit(L + "Alien1");
  hit(L + "Alien2");
  // One alien short of the win, so both the counter and the hidden aliens have something to lose.
  ASSERT_EQ(level().counter, 2);
  ASSERT_TRUE(waitUp(L + "Cat1", kCatRest, 150));
  // Copied before the tap, because the hit sends the cat back down and the effect must appear
  // where it stood.
  const engine::Vec3 cat = object(L + "Cat1").transform().position();
  tap(L + "Cat1");
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_NEAR(wrong()[0]->gameObject().transform().position().x, cat.x, 0.01f);
  EXPECT_NEAR(wrong()[0]->gameObject().transform().position().y, cat.y, 0.01f) << "where the cat was hit";
  EXPECT_NEAR(weaponX(), cat.x, 0.01f);
  EXPECT_EQ(level().counter, 0);
  for (const char* item : {"Alien1", "Alien2", "Alien3"}) {
    EXPECT_TRUE(object(L + item).activeSelf()) << item;
    EXPECT_NEAR(y(L + item), kAlienRest, 0.5f) << item << " back down in its hole";
  }
  EXPECT_NEAR(y(L + "Cat1"), kCatRest, 0.5f);
  // The new wave needs all three again.
  hit(L + "Alien3");
  hit(L + "Alien1");
  // A counter that had kept its 2 from the old wave would have won by now.
  EXPECT_TRUE(correct().empty());
  hit(L + "Alien2");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level144_test
