// Level276 through its scene: the boy walks home by himself; the red
// platform (shown in both gaps) must be up while he crosses the top gap and
// down at the bottom one. A fall starts the walk again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/2xx/level276.h"
#include "levels/drag_fixture.h"

namespace level276_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Kid = L + "Kid";
const std::string Red2 = L + "Slot1/Red2";

class Level276Test : public DragTest {
 protected:
  float platform() { return anchored(Red2).y; }
  // Moves the platform by dy (screen points) in a tenth of a second.
  void movePlatform(float dy) {
    lastPoint_ = at(Red2);
    press(Red2);
    moveTo(lastPoint_ + engine::Vec2{0, dy}, 0.1f);
    release();
  }
  // Frames until done, at most seconds; whether it came.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) game.frames(1);
    return done();
  }
  // The fall switches the boy's collider off; a new walk switches it on.
  bool falling() { return !component<engine::BoxCollider2D>(Kid).enabled(); }
  bool pastFirstGap() { return world(Kid).x < world(L + "Gap1").x - 150; }
  bool onLastLeg() { return world(Kid).y < world(L + "Pose2").y + 1 && world(Kid).x < world(L + "Pose2").x - 1; }
  // A fall at gap: the boy drops in that gap's layer, the wrong effect at
  // the level comes a second later and the walk starts again half a second
  // after that.
  // layer: the gap's place among the pictures before the fall, when it
  // may have come already.
  void expectFallAt(const std::string& gap, int layer = -1) {
    if (layer < 0) layer = object(L + gap).transform().siblingIndex();
    ASSERT_TRUE(runUntil([this] { return falling(); }, 4)) << "no fall";
    EXPECT_NEAR(world(Kid).x, world(L + gap).x, 100);
    // He takes the gap's place among the pictures, in front of it and behind what follows.
    EXPECT_EQ(object(Kid).transform().siblingIndex(), layer);
    EXPECT_EQ(object(L + gap).transform().siblingIndex(), layer + 1);
    game.advance(0.9f);
    EXPECT_TRUE(wrong().empty());
    game.advance(0.15f);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    ASSERT_TRUE(runUntil([this] { return !falling(); }, 0.6f)) << "no new walk";
    EXPECT_NEAR(world(Kid).x, world(L + "Pose0").x, 40);
    EXPECT_NEAR(world(Kid).y, world(L + "Pose0").y, 0.5f);
    EXPECT_FLOAT_EQ(object(Kid).transform().localScale().y, 1.5f);
    EXPECT_EQ(object(Kid).transform().siblingIndex(), object("Canvas/Level").childCount() - 1);
    EXPECT_TRUE(correct().empty());
  }
  void expectWin(float platformY) {
    ASSERT_TRUE(runUntil([this] { return !correct().empty(); }, 4)) << "no win";
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    EXPECT_NEAR(world(Kid).x, world(L + "Pose3").x, 0.5f);
    EXPECT_NEAR(world(Kid).y, world(L + "Pose3").y, 0.5f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_NEAR(platform(), platformY, 0.001f);
    // Moving the platform now changes nothing.
    movePlatform(200);
    game.advance(0.5f);
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
  }
};

TEST_F(Level276Test, TheSecondPictureFollowsThePlatform) {
  open("CaptainMary376");
  movePlatform(-37);
  game.frames(1);
  EXPECT_FLOAT_EQ(anchored(L + "Slot2/Red1").y, platform());
  EXPECT_FLOAT_EQ(anchored(L + "Slot2/Red1").x, anchored(Red2).x);
}

TEST_F(Level276Test, LeftUpTheBoyFallsAtTheSecondGapAndWalksAgain) {
  open("CaptainMary376");
  EXPECT_GT(platform(), 5);
  ASSERT_TRUE(runUntil([this] { return onLastLeg(); }, 2.5f));
  // Mirrored on the second leg and back again on the third.
  EXPECT_FLOAT_EQ(object(Kid).transform().localScale().x, 1.5f);
  expectFallAt("Gap2");
  EXPECT_EQ(passes(), 0);
}

struct WalkCase {
  const char* name;
  float firstMove;   // at once, from 110
  float secondMove;  // once the boy is past the first gap
  float platformY;   // where it ends
  const char* fallsAt;
};

class Level276Walks : public Level276Test, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Level276Walks, UpAtTheFirstGapDownAtTheSecond) {
  const WalkCase& c = GetParam();
  open("CaptainMary376");
  if (c.firstMove != 0) movePlatform(c.firstMove);
  if (c.fallsAt == std::string("Gap1")) {
    expectFallAt("Gap1");
    return;
  }
  ASSERT_TRUE(runUntil([this] { return pastFirstGap(); }, 1.2f));
  EXPECT_FALSE(falling());
  movePlatform(c.secondMove);
  EXPECT_NEAR(platform(), c.platformY, 0.001f);
  if (c.fallsAt == std::string("Gap2")) {
    expectFallAt("Gap2");
    return;
  }
  expectWin(c.platformY);
}

INSTANTIATE_TEST_SUITE_P(Walks, Level276Walks,
                         ::testing::Values(WalkCase{"DownInTime", 0, -200, -90, ""},
                                           WalkCase{"ExactlySixtyThenExactlyFive", -50, -55, 5, ""},
                                           WalkCase{"JustBelowSixty", -51, -100, -41, "Gap1"},
                                           WalkCase{"JustAboveFive", 0, -104, 6, "Gap2"},
                                           WalkCase{"DownFromTheStart", -200, 0, -90, "Gap1"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level276Test, MovingThePlatformAwayWhileTheBoyIsInTheGapDropsHim) {
  open("CaptainMary376");
  ASSERT_TRUE(runUntil([this] { return world(Kid).x < world(L + "Gap1").x + 20; }, 1));
  EXPECT_FALSE(falling());
  int layer = object(L + "Gap1").transform().siblingIndex();
  movePlatform(-200);
  expectFallAt("Gap1", layer);
}

TEST_F(Level276Test, PuttingThePlatformBackAfterTheFallIsTooLate) {
  open("CaptainMary376");
  movePlatform(-200);
  ASSERT_TRUE(runUntil([this] { return falling(); }, 1));
  movePlatform(200);
  EXPECT_GE(platform(), 60);
  game.advance(0.5f);
  EXPECT_TRUE(falling());
  ASSERT_TRUE(runUntil([this] { return !wrong().empty(); }, 1));
  // Up now, the platform carries the boy over the first gap on his next walk.
  ASSERT_TRUE(runUntil([this] { return !falling(); }, 1));
  ASSERT_TRUE(runUntil([this] { return pastFirstGap(); }, 1.2f));
  EXPECT_FALSE(falling());
}

}  // namespace level276_test
