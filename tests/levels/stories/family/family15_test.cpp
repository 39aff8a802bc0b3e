// Family15 through its scene: dad in the baby's way and the headphones on
// mom win once in either order; a baby that reaches the television reloads
// the level once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/reload_watch.h"

namespace family15_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

// The members are public because the lambdas in the tests reach them through a Family15Test&,
// which a TEST_F body, being a derived class, could not do with protected ones.
class Family15Test : public DragTest {
 public:
  void SetUp() override { open("Family15"); }
  void catchBaby() { drag(Level + "bab", Level + "InTheWay"); }
  void headphones() { drag(Level + "Headphones", Level + "Mom/headOnMom"); }
  bool phonesOn() { return component<engine::Image>(Level + "Mom/headOnMom").enabled(); }
};

TEST_F(Family15Test, DadAndTheHeadphonesWinOnceInEitherOrder) {
  const std::function<void(Family15Test&)> dad = [](Family15Test& t) {
    t.catchBaby();
    t.game.frames(30);
  };
  const std::function<void(Family15Test&)> phones = [](Family15Test& t) { t.headphones(); };
  struct Order {
    const char* name;
    std::function<void(Family15Test&)> first, second;
  };
  for (const Order& o : {Order{"DadFirst", dad, phones}, Order{"HeadphonesFirst", phones, dad}}) {
    SCOPED_TRACE(o.name);
    game.loadScene("Family15");
    game.frames(1);
    // Read anew each round, so the check below holds whatever the earlier round added: from 1, the
    // count must end at exactly 2.
    const int before = passes();
    o.first(*this);
    // Longer than the 1.1 s allowed for the win below, so a win set off by the first half alone
    // would already show here.
    game.advance(1.5f);
    EXPECT_TRUE(correct().empty());
    o.second(*this);
    EXPECT_FALSE(object(Level + "Baby").activeSelf());
    EXPECT_EQ(sprite(Level + "bab"), "emoji:😊");
    EXPECT_TRUE(phonesOn());
    ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.1));
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    ASSERT_TRUE(runUntil([&] { return passes() > before; }, 5));
    // The wait above stops at the first pass; one more second gives a second one time to show up.
    game.advance(1);
    EXPECT_EQ(passes(), before + 1);
  }
}

TEST_F(Family15Test, OnceDadHasCaughtTheBabyThereIsNoHurry) {
  catchBaby();
  game.advance(12);  // longer than the crawl would have taken
  EXPECT_TRUE(wrong().empty());
  headphones();
  expectPassesOnce();
}

TEST_F(Family15Test, TheBabyReachingTheTelevisionReloadsOnce) {
  family_test::ReloadWatch reload(*this);
  headphones();
  // Dad is never dragged in here, so the headphones alone must not hold the baby back: the wrong
  // effect has to come within 9 s.
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 9));
  reload.expectOneWrongEffect();
  reload.expectOneReload();
}

}  // namespace family15_test
