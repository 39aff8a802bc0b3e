// Level291 through its scene: the dragon breathes fire 2 s after the knight
// steps into its reach; the lake lying on the dragon by then flows into its
// mouth and wins, a knight still inside when the fire is full burns.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/audio/audio_source.h"
#include "levels/main/2xx/level291.h"
#include "levels/drag_fixture.h"

namespace level291_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Dragon = L + "Dragon", Reach = Dragon + "/Reach", Fire = Dragon + "/Fire", Hero = L + "Hero",
                  Lake = L + "Lake";

class Level291Test : public DragTest {
 protected:
  void SetUp() override {
    open("CaptainMary391");
    heroHome_ = at(Hero);
    heroStart_ = anchored(Hero);
  }
  bool mouthOpen() { return sprite(Dragon) == "emoji:🐲"; }
  float fireScale() { return object(Fire).transform().localScale().x; }
  DraggableItem& heroItem() { return component<DraggableItem>(Hero); }
  // The finger takes the knight into the reach and stays down; the entry's
  // time, when the dragon opened its mouth (-1 when it did not).
  double stepIn() {
    lastPoint_ = at(Hero);
    press(Hero);
    // The mouth opens in the frame of the entry.
    return moveWatching(at(Reach), 0.2f, [this] { return mouthOpen(); });
  }
  void stepOut() { moveTo(heroHome_, 0.1f); }
  void stepBack() { moveTo(at(Reach), 0.1f); }
  void dropLakeOnDragon() { drag(Lake, Dragon); }
  // The knight at his start, the fire out, the mouth shut, no strike on.
  void expectAtRest() {
    EXPECT_NEAR(anchored(Hero).x, heroStart_.x, 0.01f);
    EXPECT_NEAR(anchored(Hero).y, heroStart_.y, 0.01f);
    EXPECT_TRUE(dragEnabled(Hero));
    EXPECT_FLOAT_EQ(fireScale(), 0);
    EXPECT_FALSE(mouthOpen());
  }

  engine::Vec2 heroHome_{}, heroStart_{};
};

// The knight's moves after he stepped in (seconds after the entry; -1:
// never) and whether the fire, full 2.5 s after the entry, burns him.
struct StrikeCase {
  const char* name;
  double leaveAt, backAt;
  bool burns;
};

class Level291Strikes : public Level291Test, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(Level291Strikes, TheFireBurnsWhoeverIsInsideWhenItIsFull) {
  const StrikeCase& c = GetParam();
  double t0 = stepIn();
  ASSERT_GT(t0, 0) << "no strike";
  // The moves due before time t.
  auto movesBefore = [&](double t) {
    if (c.leaveAt >= 0 && c.leaveAt < t && c.leaveAt >= now() - t0) {
      runTo(t0, c.leaveAt);
      stepOut();
    }
    if (c.backAt >= 0 && c.backAt < t && c.backAt >= now() - t0) {
      runTo(t0, c.backAt);
      stepBack();
    }
  };
  movesBefore(1.95);
  runTo(t0, 1.95);
  EXPECT_FLOAT_EQ(fireScale(), 0);  // the wind-up
  EXPECT_TRUE(mouthOpen());
  movesBefore(2.4);
  runTo(t0, 2.4);
  EXPECT_GT(fireScale(), 0.5f);
  EXPECT_TRUE(wrong().empty());
  movesBefore(3);
  runTo(t0, 2.52);
  if (!c.burns) {
    EXPECT_TRUE(wrong().empty());
    runTo(t0, 2.85);
    EXPECT_FLOAT_EQ(fireScale(), 0);
    EXPECT_FALSE(mouthOpen());
    release();
    game.advance(1.5f);
    EXPECT_TRUE(wrong().empty());
    // Idle again: the next entry starts a new strike.
    EXPECT_GT(stepIn(), 0);
    release();
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The drag is over: the finger moves on without him.
  EXPECT_FALSE(heroItem().dragging);
  engine::Vec2 burnt = anchored(Hero);
  moveTo(heroHome_, 0.1f);
  EXPECT_NEAR(anchored(Hero).x, burnt.x, 0.01f);
  release();
  // The fire stays full until the reset.
  EXPECT_NEAR(fireScale(), Level291::kFireScale, 1e-3);
  ASSERT_TRUE(runUntil([this] { return wrong().empty(); }, 1.5));
  game.frames(1);
  expectAtRest();
  EXPECT_TRUE(correct().empty());
  EXPECT_GT(stepIn(), 0);
  release();
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, Level291Strikes,
                         ::testing::Values(StrikeCase{"StaysIn", -1, -1, true},
                                           StrikeCase{"LeavesDuringTheWindUp", 1, -1, false},
                                           StrikeCase{"LeavesAsTheFireGrows", 2.15, -1, false},
                                           StrikeCase{"LeavesAndComesBack", 0.8, 1.8, true},
                                           StrikeCase{"LeavesTooLate", 2.6, -1, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level291Test, TheLakeOnTheDragonFlowsIntoItsMouthAndWins) {
  dropLakeOnDragon();
  float y0 = anchored(Dragon).y;
  double t0 = stepIn();
  ASSERT_GT(t0, 0);
  release();  // he stays in the reach
  runTo(t0, 1.9);
  EXPECT_TRUE(dragEnabled(Lake));
  runTo(t0, 2.05);
  EXPECT_FALSE(dragEnabled(Lake));
  // The hover has stopped.
  float y = anchored(Dragon).y;
  EXPECT_NE(y, y0);
  game.advance(0.5f);
  EXPECT_FLOAT_EQ(anchored(Dragon).y, y);
  runTo(t0, 3.05);
  EXPECT_NEAR(world(Lake).x, world(Dragon + "/Mouth").x, 0.5f);
  EXPECT_NEAR(world(Lake).y, world(Dragon + "/Mouth").y, 0.5f);
  EXPECT_NEAR(object(Lake).transform().localScale().x, 0, 1e-4);
  EXPECT_FALSE(mouthOpen());
  for (const char* s : {"Smoke1", "Smoke2", "Smoke3"}) EXPECT_TRUE(object(Dragon + "/" + s).activeSelf()) << s;
  EXPECT_FLOAT_EQ(fireScale(), 0);  // no fire came
  EXPECT_TRUE(correct().empty());
  runTo(t0, 4.05);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Out and in again: the dragon strikes no more.
  drag(Hero, heroHome_);
  drag(Hero, Reach);
  game.advance(1.5f);
  EXPECT_FALSE(mouthOpen());
  EXPECT_FLOAT_EQ(fireScale(), 0);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level291Test, TheLakeLyingThereWinsWhereverTheKnightIs) {
  double t0 = stepIn();
  ASSERT_GT(t0, 0);
  stepOut();
  release();
  runTo(t0, 0.8);
  dropLakeOnDragon();
  ASSERT_LT(now() - t0, 1.9);
  ASSERT_TRUE(runUntil([this] { return !correct().empty(); }, 3));
  EXPECT_TRUE(wrong().empty());
  EXPECT_FLOAT_EQ(fireScale(), 0);
}

TEST_F(Level291Test, ALakeDroppedAfterTheWindUpCountsAtTheNextStrike) {
  double t0 = stepIn();
  ASSERT_GT(t0, 0);
  stepOut();
  release();
  runTo(t0, 2.05);
  dropLakeOnDragon();
  // The fire comes all the same and goes out.
  EXPECT_GT(fireScale(), 0);
  game.advance(1);
  EXPECT_FLOAT_EQ(fireScale(), 0);
  EXPECT_TRUE(dragEnabled(Lake));
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  double t1 = stepIn();
  ASSERT_GT(t1, 0);
  release();
  runTo(t1, 4.05);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level291Test, ComingBackWhileTheFireShrinksStartsNothingUntilHeStepsInAgain) {
  double t0 = stepIn();
  ASSERT_GT(t0, 0);
  runTo(t0, 1);
  stepOut();
  runTo(t0, 2.6);
  ASSERT_GT(fireScale(), 0);
  stepBack();  // back in before the fire is out
  game.advance(4);
  EXPECT_FALSE(mouthOpen());
  EXPECT_TRUE(wrong().empty());
  EXPECT_FLOAT_EQ(fireScale(), 0);
  stepOut();
  stepBack();
  EXPECT_TRUE(mouthOpen());
  release();
}

TEST_F(Level291Test, TheKnightsStepsSoundWhileHeIsDraggedAndTheLakeComesToTheFront) {
  auto steps = sound("level291_steps", 5);
  component<engine::AudioSource>(Hero).setClip(steps);
  lastPoint_ = at(Hero);
  press(Hero);
  EXPECT_EQ(playing(steps), 1);
  moveTo(heroHome_ + engine::Vec2{40, 0}, 0.1f);
  release();
  EXPECT_EQ(playing(steps), 0);
  EXPECT_LT(object(Lake).transform().siblingIndex(), object(Hero).transform().siblingIndex());
  press(Lake);
  EXPECT_EQ(object(Lake).transform().siblingIndex(), object("Canvas/Level").childCount() - 1);
  release();
}

}  // namespace level291_test
