// The bucket filled at the sewer and emptied over Joe's head turns the zombies friendly, a win once; zombies reaching
// Joe first lose once, even while the water pours.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe33.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe33Test : public SmithJoe2Test {
 public:
  SmithJoe33Test() { open("SmithJoe213"); }
  SmithJoe33& level() { return component<SmithJoe33>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  bool full() { return sprite("Canvas/Level/Bucket") == "emoji:🪣️"; }
  void toSewer() { drag("Canvas/Level/Bucket", "Canvas/Level/Sewer/sewerTrig"); }
  void toHead() { drag("Canvas/Level/Bucket", "Canvas/Level/Joe/headTrig"); }
  void away() { drag("Canvas/Level/Bucket", engine::Vec2{700, 500}); }
};

TEST_F(SmithJoe33Test, TheFullBucketOverJoesHeadTurnsTheZombiesFriendlyOnce) {
  toSewer();
  EXPECT_TRUE(full());
  EXPECT_FALSE(shown("Canvas/Level/Bucket/Cobweb"));
  toHead();
  EXPECT_FALSE(shown("Canvas/Level/Bucket"));
  EXPECT_TRUE(shown("Canvas/Level/Pouring"));
  game.advance(1.05f);
  EXPECT_TRUE(shown("Canvas/Level/Water"));
  EXPECT_EQ(sprite("Canvas/Level/Joe"), "emoji:🧟");
  EXPECT_EQ(sprite("Canvas/Level/Zombie2"), "emoji:🥰");
  EXPECT_TRUE(shown("Canvas/Level/Heart1"));
  const engine::Vec2 zombie = anchored("Canvas/Level/Zombie0");
  game.advance(1);
  EXPECT_EQ(anchored("Canvas/Level/Zombie0"), zombie) << "they stop";
  expectPassesOnce();
  game.advance(5);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe33Test, OnlyAnEmptyBucketFillsAndOnlyAFullOnePours) {
  toHead();  // empty on the head
  EXPECT_TRUE(shown("Canvas/Level/Bucket"));
  toSewer();
  game.advance(0.5f);
  away();
  toSewer();  // full at the sewer: no second pulse
  EXPECT_NEAR(object("Canvas/Level/Bucket").transform().localScale().x, 1, 0.001f);
  EXPECT_TRUE(full());
  toHead();
  EXPECT_GT(runUntilPassed(), 0);
}

TEST_F(SmithJoe33Test, ZombiesArrivingFirstLoseOnceEvenWhileTheWaterPours) {
  struct Case {
    const char* name;
    bool pour;  // the bucket is emptied just before they arrive
  };
  for (const Case& c : {Case{"NothingDone", false}, Case{"PouredTooLate", true}}) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe213");
    if (c.pour) {
      runTo(3.9);
      toSewer();
      toHead();
      ASSERT_TRUE(shown("Canvas/Level/Pouring"));
    }
    ASSERT_TRUE(runUntil([&] { return level().over; }, 8));
    EXPECT_NEAR(anchored("Canvas/Level/Zombie3").x, anchored("Canvas/Level/ZombieStop").x, 1);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 0.2));
    game.advance(0.6f);  // past the end of the pouring
    EXPECT_NE(sprite("Canvas/Level/Joe"), "emoji:🧟") << "the win does not follow";
    EXPECT_FALSE(object("Canvas/Level/Heart1").activeSelf());
    expectFailsOnce(1);
  }
}

}  // namespace
