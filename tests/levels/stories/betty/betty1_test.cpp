// Betty walks to the door: the banana and the puddle cleared from her way, she
// opens it and the level passes; either one left there makes her trip once and
// the level reloads.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/collider_2d.h"
#include "levels/stories/betty/betty_fixture.h"

namespace betty1_test {

using betty_test::BettyTest;

class Betty1Test : public BettyTest {
 public:
  Betty1Test() { open("Betty1"); }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  // The banana put aside, well off her way.
  void bananaAside() { drag("Canvas/Level/banana", at("Canvas/Level/banana") + engine::Vec2{-360, 0}); }
  void wipe() { drag("Canvas/Level/Sponge", "Canvas/Level/water"); }
  bool fell() { return shown("Canvas/Level/Betty/Head2"); }
  bool atDoor() { return shown("Canvas/Level/DoorOpen"); }
};

TEST_F(Betty1Test, TheWayClearedSheOpensTheDoorAndPassesOnce) {
  bananaAside();
  wipe();
  EXPECT_FALSE(component<engine::Collider2D>("Canvas/Level/water").enabled());
  ASSERT_TRUE(runUntil([&] { return atDoor(); }, 14));
  EXPECT_FALSE(shown("Canvas/Level/Door"));
  // Nothing trips her once the door is open, the banana put back on her.
  drag("Canvas/Level/banana", "Canvas/Level/Betty");
  game.frames(2);
  EXPECT_FALSE(fell());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Betty1Test, APuddleWipedJustAheadOfHerNoLongerTripsHerWhileItShrinks) {
  bananaAside();
  // Her top reaches the puddle after some 5.3 s; it takes 0.75 s to shrink.
  game.advance(4.3);
  wipe();
  EXPECT_GT(object("Canvas/Level/water").transform().localScale().x, 0.3f) << "still shrinking as she steps on it";
  ASSERT_TRUE(runUntil([&] { return atDoor() || fell(); }, 8));
  EXPECT_FALSE(fell());
}

TEST_F(Betty1Test, TheSpongeOnTheBananaDoesNothing) {
  drag("Canvas/Level/Sponge", "Canvas/Level/banana");
  game.frames(30);
  EXPECT_TRUE(shown("Canvas/Level/banana"));
  EXPECT_FLOAT_EQ(object("Canvas/Level/banana").transform().localScale().x, 1);
  EXPECT_TRUE(component<engine::Collider2D>("Canvas/Level/banana").enabled());
}

struct TripCase {
  const char* name;
  std::function<void(Betty1Test&)> play;
};

TEST_F(Betty1Test, SheTripsOnceAndTheLevelReloads) {
  const TripCase kCases[] = {
      {"OnTheBanana", [](Betty1Test&) {}},
      {"InThePuddle", [](Betty1Test& t) { t.bananaAside(); }},
      {"BananaThrownAtHerTwice",
       [](Betty1Test& t) {
         t.drag("Canvas/Level/banana", "Canvas/Level/Betty");
         t.game.frames(10);
         t.drag("Canvas/Level/banana", t.at("Canvas/Level/Betty") + engine::Vec2{0, 200});
         t.drag("Canvas/Level/banana", "Canvas/Level/Betty");
       }},
      {"PuddleThenSpongeTooLate",
       [](Betty1Test& t) {
         t.bananaAside();
         t.runUntil([&] { return t.fell(); }, 10);
         t.wipe();
       }},
  };
  for (const TripCase& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("Betty1");
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return fell(); }, 10));
    EXPECT_FALSE(shown("Canvas/Level/Betty/Head"));
    expectFailsOnce(5, [&] { EXPECT_FALSE(atDoor()) << "her walk never ends after a fall"; });
    EXPECT_FALSE(fell()) << "the level starts afresh";
  }
}

}  // namespace betty1_test
