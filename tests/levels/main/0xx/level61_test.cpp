// Level61 through its scene: both cookie halves follow their fingers only
// while both are held, and both must reach their child in one hold.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level61.h"
#include "levels/drag_fixture.h"

namespace level61_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// The halves are what moves and what is measured; the fingers go down on the separate grips.
const std::string Left = L + "Cookie/LeftHalf", Right = L + "Cookie/RightHalf";
const std::string LeftGrip = L + "Cookie/LeftGrip", RightGrip = L + "Cookie/RightGrip";

class Level61Test : public DragTest {
 protected:
  void SetUp() override {
    open("Joe161");
    leftStart = anchored(Left);
    rightStart = anchored(Right);
  }
  // The finger on the half's grip, moved by the same as its half should be.
  void slide(int finger, const std::string& half, engine::Vec2 by) {
    engine::Vec2 from = at(half == Left ? LeftGrip : RightGrip);
    for (int i = 1; i <= 10; ++i) fingerMove(finger, from + by * (static_cast<float>(i) / 10.0f));
  }
  // The offset is measured from the half, not from the grip, because slide applies the same shift
  // to the finger. With the half at (100, 200) and the child at (100, 600) it is (0, 400),
  // wherever on the half the grip sits.
  engine::Vec2 toward(const std::string& half, const std::string& kid) { return at(L + kid) - at(half); }
  Level61& level() { return component<Level61>("Canvas/Level"); }
  void expectAtStart() {
    EXPECT_LT(engine::Vec2::distance(anchored(Left), leftStart), 0.01f);
    EXPECT_LT(engine::Vec2::distance(anchored(Right), rightStart), 0.01f);
  }

  engine::Vec2 leftStart, rightStart;
};

TEST_F(Level61Test, OneHalfHeldAloneDoesNotMove) {
  fingerDown(0, LeftGrip);
  slide(0, Left, {0, 300});
  expectAtStart();
  EXPECT_FALSE(dragEnabled(Left));
  // The press is remembered even though dragging stays off; the second finger needs it to free
  // both halves.
  EXPECT_TRUE(level().leftPressing);
}

TEST_F(Level61Test, BothHalvesHeldFollowTheirOwnFingers) {
  // The right grip is pressed first here and the left one first in other tests, so neither order
  // may matter.
  fingerDown(1, RightGrip);
  fingerDown(0, LeftGrip);
  EXPECT_TRUE(dragEnabled(Left));
  EXPECT_TRUE(dragEnabled(Right));
  slide(0, Left, {-100, 200});
  slide(1, Right, {150, 100});
  EXPECT_NEAR(anchored(Left).x - leftStart.x, -100, 1);
  EXPECT_NEAR(anchored(Left).y - leftStart.y, 200, 1);
  EXPECT_NEAR(anchored(Right).x - rightStart.x, 150, 1);
  EXPECT_NEAR(anchored(Right).y - rightStart.y, 100, 1);
  // Either finger lifted: both back, both frozen.
  fingerUp(1);
  expectAtStart();
  EXPECT_FALSE(dragEnabled(Left));
  EXPECT_FALSE(dragEnabled(Right));
  // Finger 0 is still down, but with the other one lifted its moves must not carry the left half.
  slide(0, Left, {0, 300});
  expectAtStart();
}

TEST_F(Level61Test, AFingerLiftedBeforeTheSecondHalfArrivesForgetsTheFirst) {
  fingerDown(0, LeftGrip);
  fingerDown(1, RightGrip);
  slide(0, Left, toward(Left, "LeftKid"));
  EXPECT_TRUE(level().leftSlided);
  // Finger 1 stays down through the rest of the test, so lifting one finger alone has to clear
  // what the left half had reached.
  fingerUp(0);
  expectAtStart();
  EXPECT_FALSE(level().leftSlided);
  // Held again, the right half alone reaching its child does not win.
  fingerDown(0, LeftGrip);
  slide(1, Right, toward(Right, "RightKid"));
  EXPECT_TRUE(level().rightSlided);
  // Both halves have been at their children by now, but in different holds. A leftSlided flag kept
  // from the first hold would end the level here.
  EXPECT_FALSE(level().over);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level61Test, EachHalfCountsOnlyAtItsOwnChild) {
  fingerDown(0, LeftGrip);
  fingerDown(1, RightGrip);
  slide(0, Left, toward(Left, "RightKid"));
  slide(1, Right, toward(Right, "LeftKid"));
  EXPECT_FALSE(level().leftSlided);
  EXPECT_FALSE(level().rightSlided);
  // The win effect comes about a second after both halves arrive, so two seconds would reveal one
  // wrongly started.
  game.advance(2);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level61Test, BothHalvesAtTheirChildrenInOneHoldWin) {
  auto& own = component<engine::AudioSource>("Canvas/Level");
  auto crunch = sound("crunch", 0.5);
  own.setClip(crunch);
  EXPECT_TRUE(object(L + "Anger").activeSelf());
  fingerDown(0, LeftGrip);
  fingerDown(1, RightGrip);
  slide(1, Right, toward(Right, "RightKid"));
  // The first arrival only sets its own flag; the level is over with the second, whichever half
  // that is.
  EXPECT_FALSE(level().over);
  slide(0, Left, toward(Left, "LeftKid"));
  EXPECT_TRUE(level().over);
  EXPECT_EQ(sprite(L + "Kids"), "emoji:😋😋");
  EXPECT_FALSE(object(L + "Anger").activeSelf());
  EXPECT_EQ(playing(crunch), 1);
  EXPECT_TRUE(component<engine::Animator>(L + "Cookie").isInState("Level61_cookie"));
  // The checks at 0.9 s and 1.05 s enclose the one-second wait between the level being over and
  // its win effect.
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // Lifted and brought again: no second win.
  fingerUp(0);
  fingerUp(1);
  fingerDown(0, LeftGrip);
  fingerDown(1, RightGrip);
  slide(1, Right, toward(Right, "RightKid"));
  slide(0, Left, toward(Left, "LeftKid"));
  // Both halves are brought back in a full new hold, the same moves that won before, so only the
  // finished state of the level can hold back a second effect.
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level61_test
