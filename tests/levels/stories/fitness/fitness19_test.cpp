// Fitness19 through its scene: the girl dragged up over the line trains;
// eight seconds up in all win, three in one stretch make her fall and lose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/follow_rect_transform.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/fitness/fitness19.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/", Girl = L + "Girl";

class Fitness19Test : public DragTest {
 public:
  Fitness19Test() {
    swish = sound("fitness19_swish", 0.2);
    open("Fitness19");
    lastPoint_ = at(Girl);
    down = lastPoint_;
    press(Girl);
  }
  Fitness19& level() { return component<Fitness19>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // The finger moves, and a frame later the level sees her there.
  void up() {
    moveTo(down + engine::Vec2{0, 250}, 1.0f / 60);
    game.frames(1);
  }
  void rest() {
    moveTo(down, 1.0f / 60);
    game.frames(1);
  }
  // Up for each stretch in turn, a moment down between them.
  void stretches(const std::vector<float>& seconds) {
    for (float s : seconds) {
      up();
      game.advance(s);
      rest();
      game.advance(0.2f);
    }
  }
  float filled() { return component<engine::Image>(L + "Progress/Fill").fillAmount(); }
  engine::Vec2 down{};
  std::shared_ptr<engine::AudioClip> swish;
};

TEST_F(Fitness19Test, StretchesUnderThreeSecondsMakeEightUpAndWinOnce) {
  up();
  EXPECT_TRUE(level().isUp);
  EXPECT_GT(playing(swish), 0);
  game.advance(2.1f);
  EXPECT_TRUE(shown(Girl + "/Straining")) << "she strains after two seconds";
  rest();
  EXPECT_TRUE(shown(Girl + "/Calm"));
  EXPECT_EQ(level().timer, 0);
  const float kept = filled();
  EXPECT_NEAR(kept, level().totalTimer / 8, 1e-4);
  game.advance(0.5f);
  EXPECT_EQ(filled(), kept) << "the bar never goes back";
  stretches({2.9f, 2.5f});
  EXPECT_FALSE(level().over) << "2.9 s and down again is safe";
  up();
  ASSERT_TRUE(runUntil([&] { return level().over; }, 1));
  EXPECT_GE(level().totalTimer, 8);
  EXPECT_TRUE(shown(L + "FitGirl"));
  EXPECT_FALSE(shown(Girl));
  EXPECT_TRUE(shown(L + "Sparkles"));
  EXPECT_FALSE(shown(L + "Bar/HandL"));
  release();
  game.advance(2.9f);
  EXPECT_TRUE(correct().empty());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Fitness19Test, ThreeSecondsUpAtOnceMakeHerFallAndReloadOnce) {
  level_test::ReloadCount reloads(*this);
  up();
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3.2));
  EXPECT_NEAR(level().timer, 3, 0.02);
  EXPECT_FALSE(shown(L + "Bar/HandL"));
  EXPECT_FALSE(component<FollowRectTransform>(L + "Bar").enabled());
  EXPECT_FALSE(dragEnabled(Girl));
  const float y = anchored(Girl).y;
  game.advance(0.9f);
  EXPECT_TRUE(wrong().empty()) << "she falls first";
  EXPECT_LT(anchored(Girl).y, y - 150);
  game.advance(0.2f);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  reloads.expectOnce();
}

TEST_F(Fitness19Test, EightInAllInTheFrameOfTheThirdSecondStillWins) {
  up();
  // One frame from both the third second of this stretch and the eighth in all.
  level().timer = 2.99f;
  level().totalTimer = 7.99f;
  game.frames(1);
  ASSERT_TRUE(level().over);
  EXPECT_TRUE(shown(L + "FitGirl"));
  EXPECT_TRUE(component<FollowRectTransform>(L + "Bar").enabled()) << "no fall";
  release();
  game.advance(3.1f);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

}  // namespace
