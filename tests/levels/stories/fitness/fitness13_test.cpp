// Fitness13 through its scene: the wedge pulled rolls the ball into the arm
// girl, two weights on each end in turn topple the lifter, and the win comes
// once, when the second of the two falls has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/stories/fitness/fitness13.h"
#include "levels/stories/fitness/fitness_test.h"

namespace {

using fitness_test::FitnessTest;

const std::string L = "Canvas/Level/", Bar = L + "Lifter/Barbell/";

class Fitness13Test : public FitnessTest {
 public:
  Fitness13Test() { open("Fitness13"); }
  Fitness13& level() { return component<Fitness13>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void pullWedge() { drag(L + "Wedge", at(L + "Wedge") + engine::Vec2{-130, -165}); }
  // Weight i onto the left ("EndL") or right ("EndR") end of the barbell.
  void load(int i, const std::string& end) { drag(L + "weight" + std::to_string(i), Bar + end); }
  void loadAll() {
    load(1, "EndL");
    load(2, "EndR");
    load(3, "EndL");
    load(4, "EndR");
  }
  bool armGirlDown() { return shown(L + "armGirl/Fallen"); }
  bool lifterDown() { return shown(L + "Lifter/Toppled"); }
};

TEST_F(Fitness13Test, TheBallAndTheWeightsBringBothDownAndWinOnce) {
  pullWedge();
  ASSERT_TRUE(runUntil([&] { return armGirlDown(); }, 2));
  EXPECT_FALSE(shown(L + "armGirl/Exercising"));
  EXPECT_FALSE(component<TriggerEmitter>(L + "Ball").enabled()) << "the ball hits her once";
  loadAll();
  EXPECT_TRUE(lifterDown());
  for (const char* p : {"PlateL1", "PlateL2", "PlateR1", "PlateR2"}) EXPECT_TRUE(shown(Bar + p)) << p;
  ASSERT_TRUE(runUntil([&] { return shown(L + "Heroine/Grinning"); }, 3));
  game.advance(1.5);
  EXPECT_NEAR(object(L + "Lifter").transform().localEulerAngles().z, 45, 0.5);
  expectPassesOnce();
}

TEST_F(Fitness13Test, TheWinWaitsForWhicheverFallEndsSecond) {
  struct Case {
    const char* name;
    bool ballFirst;
  };
  for (const Case c : {Case{"ArmGirlFirst", true}, Case{"LifterFirst", false}}) {
    SCOPED_TRACE(c.name);
    reopen("Fitness13");
    if (c.ballFirst) {
      pullWedge();
      ASSERT_TRUE(runUntil([&] { return armGirlDown(); }, 2));
      game.advance(3);  // her fall and the second after it are over
      EXPECT_FALSE(shown(L + "Heroine/Grinning"));
      loadAll();
      const double toppled = now();
      ASSERT_TRUE(runUntil([&] { return shown(L + "Heroine/Grinning"); }, 3));
      EXPECT_NEAR(now() - toppled, 1.5, 0.1);
    } else {
      loadAll();
      game.advance(2);  // the topple is over
      EXPECT_FALSE(shown(L + "Heroine/Grinning"));
      pullWedge();
      ASSERT_TRUE(runUntil([&] { return armGirlDown(); }, 2));
      const double fell = now();
      ASSERT_TRUE(runUntil([&] { return shown(L + "Heroine/Grinning"); }, 3));
      EXPECT_NEAR(now() - fell, 2, 0.1) << "her one-second fall and a second more";
    }
  }
}

TEST_F(Fitness13Test, FallsThatOverlapStillWinOnce) {
  // The topple starts while the arm girl is still falling and ends after the
  // second that follows her fall: each end sees the other girl down.
  pullWedge();
  ASSERT_TRUE(runUntil([&] { return armGirlDown(); }, 2));
  loadAll();
  std::size_t most = 0;
  for (int i = 0; i < 5 * 60; ++i) {
    game.frames(1);
    most = std::max(most, correct().size());
  }
  EXPECT_EQ(most, 1u) << "one correct effect";
  expectPassesOnce();
}

TEST_F(Fitness13Test, ThreeWeightsOrTheSameEndTwiceDoNotToppleHer) {
  load(1, "EndL");
  EXPECT_FALSE(component<TriggerEmitter>(Bar + "EndL").enabled());
  EXPECT_TRUE(component<TriggerEmitter>(Bar + "EndR").enabled());
  load(2, "EndL");  // the end that just took one is closed
  EXPECT_TRUE(shown(L + "weight2"));
  EXPECT_FALSE(shown(Bar + "PlateL2"));
  load(2, "EndR");
  load(3, "EndL");
  EXPECT_TRUE(shown(Bar + "PlateL2"));
  EXPECT_FALSE(lifterDown()) << "three weights are not enough";
  load(4, "EndR");
  EXPECT_TRUE(lifterDown());
}

TEST_F(Fitness13Test, TheWedgeMovedWithinItsSpotHoldsTheBall) {
  const engine::Vec2 ball = anchored(L + "Ball");
  drag(L + "Wedge", at(L + "Wedge") + engine::Vec2{10, 5});
  game.advance(1);
  EXPECT_EQ(anchored(L + "Ball").x, ball.x);
  EXPECT_TRUE(component<TriggerEmitter>(L + "Wedge").enabled());
}

}  // namespace
