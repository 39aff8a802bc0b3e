// Level296 through its scene: the troll strikes 2 s after the elf steps into
// its reach; two misses break the bridge and the troll falls, a hit starts
// the level again.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/main/2xx/level296.h"
#include "levels/drag_fixture.h"

namespace level296_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Troll = L + "Troll", Reach = L + "Reach", Hero = L + "Hero", Crack = L + "Crack",
                  Bridge = L + "Bridge", Falling = L + "FallingTroll";
const std::string Resting = "emoji:🧌", Raised = "emoji:👹", Striking = "emoji:💥";

class Level296Test : public DragTest {
 protected:
  void SetUp() override {
    open("CaptainMary396");
    home_ = at(Hero);
    start_ = anchored(Hero);
  }
  const std::string& pose() { return sprite(Troll); }
  // The finger takes the elf into the reach and stays down; the entry's
  // time, when the troll raised its club (-1 when it did not).
  double stepIn() {
    lastPoint_ = at(Hero);
    press(Hero);
    return moveWatching(at(Reach), 0.2f, [this] { return pose() == Raised; });
  }
  void stepOut() { moveTo(home_, 0.1f); }
  void stepBack() { moveTo(at(Reach), 0.1f); }
  // In, and out again a second later: the blow misses.
  double dodge() {
    double t0 = stepIn();
    EXPECT_GT(t0, 0) << "no strike";
    runTo(t0, 1);
    stepOut();
    release();
    return t0;
  }
  // A blow that hits: the wrong effect at the level, the drag over; once
  // it has gone the elf is back at his start and the troll at rest.
  void expectHitAndReset() {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    EXPECT_FALSE(component<DraggableItem>(Hero).dragging);
    EXPECT_EQ(pose(), Striking);
    release();
    ASSERT_TRUE(runUntil([this] { return wrong().empty(); }, 1.5));
    game.frames(1);
    EXPECT_NEAR(anchored(Hero).x, start_.x, 0.01f);
    EXPECT_NEAR(anchored(Hero).y, start_.y, 0.01f);
    EXPECT_TRUE(dragEnabled(Hero));
    EXPECT_EQ(pose(), Resting);
    EXPECT_FALSE(object(Crack).activeSelf());
    EXPECT_TRUE(object(Bridge).activeSelf());
  }

  engine::Vec2 home_{}, start_{};
};

TEST_F(Level296Test, TwoMissesBreakTheBridgeAndTheTrollFalls) {
  double t0 = dodge();
  runTo(t0, 2.02);
  EXPECT_EQ(pose(), Striking);
  EXPECT_FALSE(object(Crack).activeSelf());
  runTo(t0, 2.52);
  EXPECT_EQ(pose(), Resting);
  EXPECT_TRUE(object(Crack).activeSelf());
  EXPECT_TRUE(wrong().empty());

  double t1 = dodge();
  runTo(t1, 2.02);
  EXPECT_EQ(pose(), Striking);
  EXPECT_FALSE(object(Crack).activeSelf());
  EXPECT_FALSE(dragEnabled(Hero));
  EXPECT_TRUE(object(Troll).activeSelf());
  runTo(t1, 2.52);
  EXPECT_FALSE(object(Troll).activeSelf());
  EXPECT_TRUE(object(Falling).activeSelf());
  EXPECT_FALSE(object(Bridge).activeSelf());
  runTo(t1, 4.95);
  EXPECT_TRUE(correct().empty());
  runTo(t1, 5.05);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The elf stays where he is now.
  engine::Vec2 stays = anchored(Hero);
  drag(Hero, Reach);
  EXPECT_NEAR(anchored(Hero).x, stays.x, 0.01f);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The elf's moves after he stepped in (seconds after the entry; -1:
// never) and whether the blow at 2 s hits him.
struct BlowCase {
  const char* name;
  double leaveAt, backAt;
  bool hits;
};

class Level296Blows : public Level296Test, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(Level296Blows, TheBlowHitsWhoeverIsInsideAfterTwoSeconds) {
  const BlowCase& c = GetParam();
  double t0 = stepIn();
  ASSERT_GT(t0, 0);
  if (c.leaveAt >= 0 && c.leaveAt < 1.95) {
    runTo(t0, c.leaveAt);
    stepOut();
  }
  if (c.backAt >= 0) {
    runTo(t0, c.backAt);
    stepBack();
  }
  runTo(t0, 1.95);
  EXPECT_EQ(pose(), Raised);
  if (c.leaveAt >= 1.95) {
    runTo(t0, c.leaveAt);
    stepOut();
  }
  runTo(t0, 2.02);
  if (!c.hits) {
    EXPECT_TRUE(wrong().empty());
    release();
    runTo(t0, 2.52);
    EXPECT_TRUE(object(Crack).activeSelf());
    EXPECT_EQ(pose(), Resting);
    return;
  }
  expectHitAndReset();
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, Level296Blows,
                         ::testing::Values(BlowCase{"StaysIn", -1, -1, true},
                                           BlowCase{"LeavesInTime", 1.2, -1, false},
                                           BlowCase{"LeavesAndComesBack", 0.6, 1.5, true},
                                           BlowCase{"LeavesTooLate", 2.2, -1, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level296Test, AHitAfterAMissClearsTheMissAndTheCrack) {
  double t0 = dodge();
  runTo(t0, 2.6);
  ASSERT_TRUE(object(Crack).activeSelf());
  double t1 = stepIn();
  ASSERT_GT(t1, 0);
  runTo(t1, 2.02);
  expectHitAndReset();
  // One miss again only cracks the bridge: the count began anew.
  double t2 = dodge();
  runTo(t2, 2.6);
  EXPECT_TRUE(object(Crack).activeSelf());
  EXPECT_TRUE(object(Troll).activeSelf());
  EXPECT_TRUE(object(Bridge).activeSelf());
  EXPECT_TRUE(dragEnabled(Hero));
  double t3 = dodge();
  runTo(t3, 2.6);
  EXPECT_TRUE(object(Falling).activeSelf());
  EXPECT_FALSE(object(Bridge).activeSelf());
}

TEST_F(Level296Test, StayingInsideThroughTheHalfSecondAfterAMissStartsNoStrike) {
  double t0 = stepIn();
  ASSERT_GT(t0, 0);
  runTo(t0, 1);
  stepOut();
  runTo(t0, 2.15);
  stepBack();  // in again while the troll recovers
  runTo(t0, 2.52);
  EXPECT_EQ(pose(), Resting);
  game.advance(3);
  EXPECT_EQ(pose(), Resting);
  EXPECT_TRUE(wrong().empty());
  // Out and in: a fresh strike.
  stepOut();
  stepBack();
  EXPECT_EQ(pose(), Raised);
  release();
}

}  // namespace level296_test
