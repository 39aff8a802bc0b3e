// Level169 through its scene: each corner of the sad mouth is pulled up,
// and with both up the face smiles.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level169.h"
#include "levels/drag_fixture.h"

namespace level169_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Left = L + "Face/MouthLeft";
const std::string Right = L + "Face/MouthRight";

class Level169Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level169& level() { return component<Level169>("Canvas/Level"); }
  // Finger 0 pressed on a corner and moved by v in viewport units in one
  // frame; held until release().
  void pull(const std::string& corner, engine::Vec2 v) {
    lastPoint_ = at(corner);
    press(corner);
    moveTo({lastPoint_.x + v.x * 1080, lastPoint_.y + v.y * 1920}, 1.0f / 60);
  }
  bool up(const std::string& corner) {
    engine::Vec3 s = object(corner).transform().localScale();
    return s.x == 1.5f && s.y == -1.5f && s.z == 1;
  }
};

// A pull of the left corner: only one within 45 degrees of straight up and
// longer than 0.05 of the screen lifts it.
struct PullCase {
  const char* name;
  engine::Vec2 v;
  bool lifts;
};

class Level169Pull : public Level169Test, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Level169Pull, LiftsTheCornerOnlyWhenPulledUp) {
  const PullCase& c = GetParam();
  open("Prison269");
  pull(Left, c.v);
  EXPECT_EQ(level().mouthLeftDone, c.lifts);
  EXPECT_EQ(up(Left), c.lifts);
  EXPECT_FALSE(up(Right));
  EXPECT_FALSE(level().over);
  release();
  game.advance(1.5);
  EXPECT_TRUE(correct().empty());
}

// Angles from straight up in viewport units: 0.13 over 0.15 is 41 degrees,
// 0.15 over 0.126 is 50.
INSTANTIATE_TEST_SUITE_P(Pulls, Level169Pull,
                         ::testing::Values(PullCase{"UpBy004", {0, 0.04f}, false},
                                           PullCase{"UpBy006", {0, 0.06f}, true},
                                           PullCase{"FortyDegreesRight", {0.13f, 0.15f}, true},
                                           PullCase{"FortyDegreesLeft", {-0.13f, 0.15f}, true},
                                           PullCase{"FiftyDegreesRight", {0.15f, 0.126f}, false},
                                           PullCase{"StraightLeft", {-0.2f, 0}, false},
                                           PullCase{"Down", {0, -0.2f}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level169Test, Level169BothCornersUpSmileAndWinOneSecondLater) {
  open("Prison269");
  auto corner = sound("mouth", 5);
  auto smile = sound("smile", 5);
  level().mouthSound.name = "mouth";
  level().simleSound.name = "smile";
  pull(Left, {0, 0.1f});
  release();
  // Let go, the first corner stays up.
  EXPECT_TRUE(up(Left));
  EXPECT_EQ(playing(corner), 1);
  game.advance(1.5);
  EXPECT_TRUE(correct().empty());
  EXPECT_FALSE(level().over);

  pull(Right, {0, 0.1f});
  EXPECT_TRUE(up(Right));
  EXPECT_TRUE(level().over);
  EXPECT_EQ(playing(corner), 2);
  EXPECT_EQ(playing(smile), 1);
  release();
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // Pulling again after the win adds nothing.
  pull(Left, {0, 0.2f});
  release();
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(playing(corner), 2);
  expectPassesOnce();
}

TEST_F(Level169Test, Level169AWrongPullMayBeRetriedWhileStillHeld) {
  open("Prison269");
  pull(Left, {0, -0.2f});
  EXPECT_FALSE(level().mouthLeftDone);
  // Still pressed, the finger goes on up past the start.
  moveTo({lastPoint_.x, lastPoint_.y + 0.4f * 1920});
  EXPECT_TRUE(level().mouthLeftDone);
  release();
  // The same corner lifted twice is still one corner.
  pull(Left, {0, 0.2f});
  release();
  EXPECT_FALSE(level().over);
}

}  // namespace level169_test
