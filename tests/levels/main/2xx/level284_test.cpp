// Level284 through its scene: meteors fly at the village; the hills swiped
// up become mountains that stop them, and the fourth meteor stopped wins. A
// meteor on the village stops them all and, after its blast and the wrong
// effect, they fly again from the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level284.h"
#include "levels/drag_fixture.h"

namespace level284_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Low = L + "MountainsLow", High = L + "MountainsHigh";
constexpr int kMeteors = 5;

std::string meteor(int i) { return L + "Meteor" + std::to_string(i + 1); }

class Level284Test : public DragTest {
 protected:
  void SetUp() override {
    open("CaptainMary384");
    for (int i = 0; i < kMeteors; ++i) starts_.push_back(anchored(meteor(i)));
  }
  void swipeUp() {
    lastPoint_ = at(Low);
    press(Low);
    // Halfway up to the middle of the screen.
    moveTo(lastPoint_ + (at(L + "Dir") - lastPoint_) * 0.5f, 0.1f);
    release();
  }
  int stopped() {
    int n = 0;
    for (int i = 0; i < kMeteors; ++i) n += !object(meteor(i)).activeSelf();
    return n;
  }
  std::vector<engine::GameObject*> blasts() { return childrenNamed("Canvas/Level", "Explosion"); }
  // Every meteor back at its start, shown, the hills low.
  void expectAnew() {
    for (int i = 0; i < kMeteors; ++i) {
      EXPECT_TRUE(object(meteor(i)).activeSelf()) << i;
      EXPECT_NEAR(anchored(meteor(i)).x, starts_[static_cast<std::size_t>(i)].x, 3) << i;
      EXPECT_NEAR(anchored(meteor(i)).y, starts_[static_cast<std::size_t>(i)].y, 3) << i;
    }
    EXPECT_TRUE(object(Low).activeSelf());
    EXPECT_FALSE(object(High).activeSelf());
  }
  // Frames until the first meteor hits the village; then its blast, the
  // wrong effect once the blast is over, and the new flight once that has
  // gone.
  void expectVillageHitAndNewFlight() {
    ASSERT_TRUE(runUntil([this] { return !object(meteor(0)).activeSelf(); }, 8));
    ASSERT_FALSE(blasts().empty());
    engine::GameObject* blast = blasts().back();
    engine::Vec3 hit = blast->transform().position();
    EXPECT_LT(hit.y, world(L + "village").y + 150);
    // Everything stops where it is.
    std::vector<engine::Vec2> now;
    for (int i = 1; i < kMeteors; ++i) now.push_back(anchored(meteor(i)));
    game.advance(0.3f);
    for (int i = 1; i < kMeteors; ++i)
      EXPECT_FLOAT_EQ(anchored(meteor(i)).y, now[static_cast<std::size_t>(i - 1)].y) << i;
    EXPECT_TRUE(wrong().empty());
    ASSERT_TRUE(runUntil([this] { return !wrong().empty(); }, 1));
    EXPECT_TRUE(blasts().empty());
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    ASSERT_TRUE(runUntil([this] { return wrong().empty(); }, 1.5));
    game.frames(1);
    expectAnew();
  }

  std::vector<engine::Vec2> starts_;
};

TEST_F(Level284Test, LeftLowTheHillsLetAMeteorOntoTheVillage) {
  expectVillageHitAndNewFlight();
  EXPECT_TRUE(correct().empty());
  // They fly again.
  game.advance(0.5f);
  EXPECT_LT(anchored(meteor(0)).y, starts_[0].y - 50);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level284Test, TheMountainsStopTheMeteorsAndTheFourthWins) {
  swipeUp();
  EXPECT_FALSE(object(Low).activeSelf());
  EXPECT_TRUE(object(High).activeSelf());
  ASSERT_TRUE(runUntil([this] { return stopped() == 1; }, 4));
  ASSERT_EQ(blasts().size(), 1u);
  // Where it hit; the hidden meteor flies on.
  EXPECT_NEAR(blasts()[0]->transform().position().y, world(meteor(0)).y, 3);
  ASSERT_TRUE(runUntil([this] { return stopped() == 4; }, 5));
  double fourth = now();
  EXPECT_TRUE(correct().empty());
  runTo(fourth, 0.95);
  EXPECT_TRUE(correct().empty());
  runTo(fourth, 1.05);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The fifth meteor on the mountains wins nothing more.
  ASSERT_TRUE(runUntil([this] { return stopped() == 5; }, 3));
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Level284Test, AfterAVillageHitTheHillsSwipeUpAgainAndOnlyFourNewStopsWin) {
  // Up only once the first meteor is past the mountains: the second stops
  // there, the first falls on the village.
  ASSERT_TRUE(runUntil([this] { return world(meteor(0)).y < world(L + "MountainsHigh/mountains").y - 110; }, 5));
  swipeUp();
  ASSERT_TRUE(object(High).activeSelf());
  ASSERT_TRUE(runUntil([this] { return !object(meteor(1)).activeSelf(); }, 2));
  EXPECT_TRUE(object(meteor(0)).activeSelf());
  expectVillageHitAndNewFlight();
  swipeUp();
  ASSERT_TRUE(object(High).activeSelf());
  ASSERT_TRUE(runUntil([this] { return stopped() == 3; }, 6));
  game.advance(1.2f);
  EXPECT_TRUE(correct().empty());  // three since the reset
  ASSERT_TRUE(runUntil([this] { return stopped() == 4; }, 3));
  ASSERT_TRUE(runUntil([this] { return !correct().empty(); }, 1.1));
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level284_test
