// Joe's bow against two wolves and an armoured zombie: an arrow kills whoever the bobbing target covers at the tap,
// the zombie after its two armour pieces; all three down wins once, anyone reaching Joe loses once.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe22.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

// Some tests follow the monsters' own walk and shoot at set times; others lay a monster on the
// target by hand. The level's touches list tells whom the target covers, and its hits count what
// the zombie has taken.
class SmithJoe22Test : public SmithJoe2Test {
 public:
  SmithJoe22Test() { open("SmithJoe22"); }
  SmithJoe22& level() { return component<SmithJoe22>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  bool touching(const std::string& name) {
    // Entries can be empty, so each is tested before its name is read.
    for (const auto& h : level().touches)
      if (h && h->name() == name) return true;
    return false;
  }
  void shoot() { tap("Canvas/Level/Bow"); }
  // Lays the enemy on the target (or elsewhere) and lets the physics see it.
  void place(const std::string& enemy, engine::Vec2 at) {
    object("Canvas/Level/" + enemy).transform().setAnchoredPosition(at);
    // The overlap is noticed only as frames run, so touches would be out of date without them.
    game.frames(2);
  }
  // The target bobs, so its position has to be asked for at the moment of use.
  engine::Vec2 onTarget() { return anchored("Canvas/Level/Target"); }
};

TEST_F(SmithJoe22Test, EveryMonsterDownWinsOnce) {
  // Without the bucket the zombie reaches Joe before the five shots needed here have been made.
  drag("Canvas/Level/Bucket", "Canvas/Level/zombie");
  // The taps are at least 1.1 s apart (3.5 to 4.6), since the bow takes a second to reload and
  // ignores taps until then.
  for (double at : {2.3, 3.5, 4.6, 6.6}) {
    runTo(at);
    shoot();
  }
  game.advance(0.5f);
  EXPECT_FALSE(shown("Canvas/Level/wolf1"));
  EXPECT_FALSE(shown("Canvas/Level/wolf2"));
  // Four arrows have hit, but only the two that struck the zombie's armour are counted; wolves
  // leave hits alone.
  EXPECT_EQ(level().hits, 2);
  EXPECT_FALSE(shown("Canvas/Level/zombie/Shield"));
  EXPECT_FALSE(shown("Canvas/Level/zombie/Helmet"));
  runTo(9.5);
  shoot();
  game.advance(0.5f);
  EXPECT_FALSE(shown("Canvas/Level/zombie"));
  // With the 0.5 s before it this makes 1.1 s since the last shot, so the bow is ready and the
  // next tap really fires.
  game.advance(0.6f);
  shoot();  // after the win: a miss, no second pass
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe22Test, AMonsterAtJoesXLosesOnceAndTheLevelReloads) {
  ASSERT_TRUE(runUntil([&] { return level().over; }, 10)) << "the fast zombie reaches Joe";
  EXPECT_LE(anchored("Canvas/Level/zombie").x, anchored("Canvas/Level/Joe").x);
  expectFailsOnce(1);
  EXPECT_TRUE(shown("Canvas/Level/Bucket")) << "the level starts afresh";
}

TEST_F(SmithJoe22Test, AMissStillFliesAndTheBowReloadsAfterASecond) {
  ASSERT_TRUE(level().touches.empty());
  // Kept by reference, because the arrow changes its parent in flight and could not be found under
  // the bow by path.
  engine::GameObject& arrow = object("Canvas/Level/Bow/Arrow");
  const engine::Vec2 rest = arrow.transform().anchoredPosition();
  shoot();
  EXPECT_FALSE(component<engine::Button>("Canvas/Level/Bow").interactable());
  EXPECT_EQ(arrow.parent(), &object("Canvas/Level")) << "it flies on its own";
  game.advance(0.4f);
  EXPECT_FALSE(arrow.activeSelf());
  EXPECT_EQ(arrow.parent(), &object("Canvas/Level/Bow"));
  EXPECT_EQ(arrow.transform().anchoredPosition(), rest);
  shoot();  // still reloading
  // Makes 1.05 s since the first shot. The bow being ready shows that the tap at 0.4 s neither
  // fired nor started the second anew.
  game.advance(0.65f);
  EXPECT_TRUE(arrow.activeSelf());
  EXPECT_TRUE(component<engine::Button>("Canvas/Level/Bow").interactable());
  for (const char* enemy : {"wolf1", "wolf2", "zombie"}) EXPECT_TRUE(shown(std::string("Canvas/Level/") + enemy));
  EXPECT_EQ(level().hits, 0);
}

TEST_F(SmithJoe22Test, TheVictimIsChosenAtTheTap) {
  struct Case {
    const char* name;
    // Laid down in this order, with the expected victim last in the cases of two, so the choice
    // cannot come from who arrived first.
    std::vector<const char*> on;  // laid on the target before the tap
    const char* movedAway;        // leaves the target after the tap
    const char* hit;              // hidden or armour lost
  };
  const Case kCases[] = {
      {"WolfBeforeZombie", {"zombie", "wolf2"}, nullptr, "wolf2"},
      {"FirstWolfFirst", {"wolf2", "wolf1"}, nullptr, "wolf1"},
      {"LeavingAfterTheTap", {"wolf1"}, "wolf1", "wolf1"},
      {"ZombieLosesItsShield", {"zombie"}, nullptr, "zombie/Shield"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe22");
    // The target's position is read afresh for each enemy, as placing one lets frames pass.
    for (const char* enemy : c.on) place(enemy, onTarget());
    shoot();
    // The arrow is still on its way here, so the enemy has left the target before it strikes and
    // must be hit all the same.
    if (c.movedAway) place(c.movedAway, {380, 400});
    game.advance(0.4f);
    EXPECT_FALSE(shown(std::string("Canvas/Level/") + c.hit));
    int down = 0;
    // Adds one for each part that is hidden. When the zombie loses its shield the zombie itself
    // stays active, so the sum is 1.
    for (const char* part : {"wolf1", "wolf2", "zombie", "zombie/Shield"}) down += !shown(std::string("Canvas/Level/") + part);
    EXPECT_EQ(down, 1) << "one arrow, one victim";
  }
}

TEST_F(SmithJoe22Test, TheThirdHitRemovesTheZombieAndAHiddenEnemyLeavesTheTarget) {
  const char* kLost[] = {"zombie/Shield", "zombie/Helmet", "zombie"};
  for (int hit = 0; hit < 3; ++hit) {
    SCOPED_TRACE(hit);
    // Laid on the target again each round, because the zombie walks on and the target moves
    // between shots.
    place("zombie", onTarget());
    ASSERT_TRUE(touching("zombie"));
    shoot();
    game.advance(0.4f);
    EXPECT_EQ(level().hits, hit + 1);
    EXPECT_FALSE(shown(std::string("Canvas/Level/") + kLost[hit]));
    // With the 0.4 s above this is 1.1 s, enough for the bow to be ready for the next round.
    game.advance(0.7f);
  }
  EXPECT_FALSE(touching("zombie")) << "hiding it raised the target's exit";
  place("wolf1", onTarget());
  shoot();
  game.advance(0.4f);
  EXPECT_FALSE(shown("Canvas/Level/wolf1"));
  EXPECT_FALSE(touching("wolf1"));
  EXPECT_EQ(passes(), 0) << "one wolf is still walking";
}

TEST_F(SmithJoe22Test, TheBucketSlowsTheZombieHalfASecondAfterItLands) {
  auto speed = [&] {
    engine::Vec2 a = anchored("Canvas/Level/zombie");
    game.frames(6);
    // Six frames at 60 a second are a tenth of a second, so the distance times 10 is the speed per
    // second: 15 units covered give 150.
    return (anchored("Canvas/Level/zombie") - a).length() * 10;
  };
  EXPECT_NEAR(speed(), 150, 2);
  drag("Canvas/Level/Bucket", "Canvas/Level/zombie");
  EXPECT_FALSE(shown("Canvas/Level/Bucket"));
  EXPECT_TRUE(shown("Canvas/Level/zombie/BucketOn"));
  // The measuring itself takes only a tenth of a second, so the half second after the landing is
  // not over yet.
  EXPECT_NEAR(speed(), 150, 2) << "not yet";
  game.advance(0.5f);
  EXPECT_TRUE(shown("Canvas/Level/zombie/Drops"));
  EXPECT_FALSE(shown("Canvas/Level/zombie/BucketOn"));
  // Once the bucket has come off again the zombie walks at a fifth of its former speed.
  EXPECT_NEAR(speed(), 30, 1);
}

}  // namespace
