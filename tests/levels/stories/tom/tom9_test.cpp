// Tom9 through its scene: the smell rises with the slider, and the slider
// at the top wakes Tom.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/slider.h"
#include "levels/stories/tom/tom_test.h"

namespace tom9_test {

using tom_test::TomTest;

// Checks the slider in two ways and reads the outcome off the scene's objects. A finger on the
// nose covers dragging, the sound and the win, while values set straight on the slider pin down
// where Tom starts to wake. SetUp opens the scene anew for each test, so no slider position
// carries over.
const std::string Level = "Canvas/Level";
const std::string Slider = Level + "/Slider", Nose = Slider + "/Handle/Nose";
const std::string Asleep = Level + "/TomAsleep", Awake = Level + "/TomAwake";

class Tom9Test : public TomTest {
 protected:
  void SetUp() override {
    smell = sound("tom_smell", 30);
    open("Tom9");
  }
  float value() { return component<engine::Slider>(Slider).value(); }
  float smellShown() { return component<engine::Image>(Level + "/Smell").fillAmount(); }
  // The track's point at a fraction of its height, in screen points.
  engine::Vec2 along(float t) {
    // The track runs 370 points either side of the slider's centre, so 0.5 gives the centre and
    // 1.2 a point 148 above the top.
    const engine::Vec2 bottom = at(Slider) - engine::Vec2{0, 370}, top = at(Slider) + engine::Vec2{0, 370};
    return bottom + (top - bottom) * t;
  }
  std::shared_ptr<engine::AudioClip> smell;
};

TEST_F(Tom9Test, TheSmellFollowsTheSliderAndItsSoundPlaysWhileHeld) {
  lastPoint_ = at(Nose);
  press(Nose);
  EXPECT_EQ(playing(smell), 1);
  moveTo(along(0.5f));
  EXPECT_NEAR(value(), 0.5f, 0.05f);
  // Compared with the slider's own value, since the finger only lands it within 0.05 of the
  // middle.
  EXPECT_FLOAT_EQ(smellShown(), value());
  release();
  EXPECT_EQ(playing(smell), 0);
  // Longer than the 1.55 s within which a woken Tom shows the win effect.
  game.advance(2);
  EXPECT_TRUE(object(Asleep).activeSelf());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Tom9Test, PushedToTheTopTheSliderGoesAndTomWakesOnce) {
  drag(Nose, along(1.2f));
  EXPECT_FALSE(object(Slider).activeSelf());
  EXPECT_FALSE(object(Asleep).activeSelf());
  EXPECT_TRUE(object(Awake).activeSelf());
  expectWinEffectAfter(1.4f);
  expectPassesOnce();
}

struct WakeCase {
  const char* name;
  float value;
  bool wakes;
};

class Tom9Values : public Tom9Test, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(Tom9Values, TomWakesFromTheThresholdUp) {
  const WakeCase& c = GetParam();
  // Set without a finger, whose position is too coarse to tell 0.97 from 0.98.
  component<engine::Slider>(Slider).setValue(c.value);
  game.frames(1);
  EXPECT_FLOAT_EQ(smellShown(), c.value);
  EXPECT_EQ(object(Awake).activeSelf(), c.wakes);
  game.advance(5);
  EXPECT_EQ(passes(), c.wakes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Tom9, Tom9Values,
                         ::testing::Values(WakeCase{"JustBelow", 0.97f, false}, WakeCase{"Exactly", 0.98f, true},
                                           WakeCase{"Top", 1, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace tom9_test
