// Joe18 through its scene: what the bobbing reticle holds at the click is
// hit; the wolves fall, the lock frees the dog that gets the zombie, and the
// last attacker gone wins. One that reaches Joe loses once.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe18.h"

namespace joe18_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Field = Level + "/Field", Shoot = Level + "/Shoot";
const std::string Wolf1 = Field + "/Wolf1", Wolf2 = Field + "/Wolf2", Zombie = Field + "/Zombie", Cage = Level + "/Cage";

class Joe18Test : public DragTest {
 protected:
  void SetUp() override { open("Joe18"); }
  Joe18& level() { return component<Joe18>(Level); }
  bool holds(const std::string& path) {
    for (auto& h : level().touches)
      if (h.get() == &object(path)) return true;
    return false;
  }
  // Clicks once the reticle holds what; the arrow's flight runs out.
  void shootWhenHolding(const std::string& what) {
    ASSERT_TRUE(runUntil([&] { return holds(what); }, 3)) << what;
    tap(Shoot);
    game.advance(0.3f);
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(Joe18Test, TheLockTheDogAndBothWolvesWinOnce) {
  shootWhenHolding(Cage);
  EXPECT_FALSE(shown(Cage));
  EXPECT_TRUE(shown(Level + "/CageOpen"));
  EXPECT_TRUE(shown(Field + "/Dog"));
  shootWhenHolding(Wolf1);
  EXPECT_FALSE(shown(Wolf1));
  EXPECT_EQ(anchored(Field + "/Joe/Arrow").x, level().arrowPos.x) << "the arrow is back on the bow";
  game.advance(0.3f);
  EXPECT_FALSE(shown(Zombie)) << "the dog gets the zombie";
  EXPECT_TRUE(shown(Field + "/ZombieDead"));
  EXPECT_FALSE(level().over) << "a wolf is still about";
  shootWhenHolding(Wolf2);
  EXPECT_TRUE(level().over);
  game.advance(1.1f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.5));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Joe18Test, TheHitIsWhatTheReticleHeldAtTheClick) {
  ASSERT_TRUE(runUntil([&] { return holds(Wolf1); }, 3));
  tap(Shoot);
  ASSERT_TRUE(runUntil([&] { return !holds(Wolf1); }, 0.2));
  EXPECT_TRUE(shown(Wolf1)) << "the reticle has moved on before the arrow arrives";
  game.advance(0.3f);
  EXPECT_FALSE(shown(Wolf1));
}

TEST_F(Joe18Test, ArrowsDoNotHurtTheZombieAndNoneLeftStandingLosesOnce) {
  level_test::ReloadCount reloads(*this);
  shootWhenHolding(Wolf1);
  shootWhenHolding(Wolf2);
  EXPECT_FALSE(level().over) << "the zombie still walks";
  shootWhenHolding(Zombie);
  EXPECT_TRUE(shown(Zombie));
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 10));
  EXPECT_LE(anchored(Zombie).x, anchored(Field + "/Joe").x);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  reloads.expectOnce();
}

TEST_F(Joe18Test, LowerFiguresAreDrawnInFront) {
  game.advance(0.2f);
  // The zombie walks a little below the wolves, so it is drawn after them.
  EXPECT_GT(object(Zombie).transform().siblingIndex(), object(Wolf2).transform().siblingIndex());
}

}  // namespace joe18_test
