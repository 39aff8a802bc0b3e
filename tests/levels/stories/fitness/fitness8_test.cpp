// Fitness8 through its scene: three presses of the speed button, each at
// least a second after the last and the laces tied before the third, bring
// the girl to top speed and win; a press too soon or a lace left undone
// throws her off the treadmill.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/stories/fitness/fitness_test.h"
#include "levels/stories/fitness/fitness8.h"

namespace fitness8_test {

using fitness_test::FitnessTest;

const std::string L = "Canvas/Level/", Girl = L + "Girl", Speed = L + "Speed", Belt = L + "Treadmill/Belt/Stripes";

class Fitness8Test : public FitnessTest {
 public:
  Fitness8Test() {
    slow = sound("fitness8_belt_slow", 30);
    fast = sound("fitness8_belt_fast", 30);
    breathe = sound("fitness8_breathe", 0.2);
    open("Fitness8");
  }
  Fitness8& level() { return component<Fitness8>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void tie(int shoe) { tap(Girl + "/Shoe" + std::to_string(shoe)); }
  void speed() { tap(Speed); }
  // Presses of the speed button, each after the wait given before it.
  void presses(const std::vector<float>& waits) {
    for (float w : waits) {
      game.advance(w);
      speed();
    }
  }
  // The belt's travel over a few frames, in units per second (it runs to
  // the left and starts again every hundred units).
  float beltSpeed() {
    const float from = anchored(Belt).x;
    game.frames(4);
    const float to = anchored(Belt).x;
    return std::fmod(from - to + 100.f, 100.f) * 15;
  }
  std::shared_ptr<engine::AudioClip> slow, fast, breathe;
};

// The laces tied before the first press, or between the first and the second.
class Fitness8WinTest : public Fitness8Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Fitness8WinTest, ThreePressesASecondApartWithTheLacesTiedWinOnce) {
  const bool tieFirst = GetParam();
  if (tieFirst) tie(1), tie(2);
  presses({0.2f});
  if (!tieFirst) tie(1), tie(2);
  EXPECT_TRUE(shown(Girl + "/Shoe1/Tied"));
  EXPECT_FALSE(shown(Girl + "/Shoe2/Loose"));
  presses({1.2f, 1.2f});
  EXPECT_EQ(level().count, 3);
  EXPECT_TRUE(level().over);
  EXPECT_NEAR(beltSpeed(), 625, 5);
  ASSERT_TRUE(runUntil([&] { return shown(L + "FitGirl"); }, 3));
  EXPECT_FALSE(shown(Girl));
  EXPECT_TRUE(shown(L + "Change"));
  EXPECT_EQ(playing(slow) + playing(fast), 0);
  speed();  // a fourth press after the win
  EXPECT_EQ(level().count, 3);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(Laces, Fitness8WinTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "First" : "Between"; });

TEST_F(Fitness8Test, EachPressTakenSpeedsTheBeltAndSwapsTheSound) {
  EXPECT_EQ(beltSpeed(), 0);
  speed();
  EXPECT_NEAR(beltSpeed(), 250, 5);
  EXPECT_EQ(playing(slow), 1);
  EXPECT_TRUE(shown(Girl + "/Drop1"));
  EXPECT_FALSE(shown(Girl + "/Drop2"));
  presses({1.1f});
  EXPECT_NEAR(beltSpeed(), 500, 5);
  EXPECT_EQ(playing(slow), 0);
  EXPECT_EQ(playing(fast), 1);
  EXPECT_TRUE(shown(Girl + "/Drop2"));
  EXPECT_EQ(level().count, 2) << "the second press does not look at the laces";
  EXPECT_FALSE(level().over);
}

TEST_F(Fitness8Test, TheStrainedFaceLastsASecondAfterEachPress) {
  speed();
  const double pressed = now();
  EXPECT_TRUE(shown(Girl + "/Strained"));
  EXPECT_FALSE(shown(Girl + "/Calm"));
  ASSERT_TRUE(runUntil([&] { return shown(Girl + "/Calm"); }, 2));
  EXPECT_NEAR(now() - pressed, 1, 0.1);
  EXPECT_FALSE(shown(Girl + "/Strained"));
}

TEST_F(Fitness8Test, ASecondPressWithTheFirstTimerAtExactlyOneIsTaken) {
  speed();
  level().timer1 = 1;
  component<ButtonExtended>(Speed).onPress().invoke();
  EXPECT_EQ(level().count, 2);
  EXPECT_FALSE(level().over);
}

TEST_F(Fitness8Test, ATooEarlyPressOrAnUntiedLaceThrowsHerOffAndReloadsOnce) {
  struct Case {
    const char* name;
    std::vector<int> laces;
    std::vector<float> waits;
  };
  const Case kCases[] = {{"SecondTooSoon", {1, 2}, {0.2f, 0.5f}},
                         {"ThirdTooSoon", {1, 2}, {0.2f, 1.2f, 0.5f}},
                         {"FirstLaceUndone", {2}, {0.2f, 1.2f, 1.2f}},
                         {"SecondLaceUndone", {1}, {0.2f, 1.2f, 1.2f}},
                         {"NoLaceTied", {}, {0.2f, 1.2f, 1.2f}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("Fitness8");
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    for (int shoe : c.laces) {
      tie(shoe);
      EXPECT_TRUE(shown(Girl + "/Shoe" + std::to_string(shoe) + "/Tied"));
    }
    const float x = anchored(Girl).x;
    presses(c.waits);
    EXPECT_TRUE(level().over);
    EXPECT_TRUE(shown(Girl + "/Strained"));
    EXPECT_EQ(playing(slow) + playing(fast), 0);
    const int count = level().count;
    speed();  // a press after the fail changes nothing
    EXPECT_EQ(level().count, count);
    game.advance(1);
    EXPECT_NEAR(anchored(Girl).x, x - 400, 40) << "she flies off backwards";
    EXPECT_TRUE(wrong().empty()) << "the wrong effect waits two seconds";
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1.5));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads == 1; }, 5));
    game.advance(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    EXPECT_EQ(level().count, 0) << "the reloaded treadmill waits for a first press";
    game.scenes().sceneLoaded.removeListener(key);
  }
}

TEST_F(Fitness8Test, SheBreathesEveryFiveSecondsUntilTheTryIsDecided) {
  int breaths = 0;
  bool was = false;
  auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game.frames(1);
      const bool is = playing(breathe) > 0;
      breaths += is && !was;
      was = is;
    }
  };
  run(6);
  EXPECT_EQ(breaths, 0) << "the panting starts with the belt";
  speed();
  run(10.5);
  EXPECT_EQ(breaths, 2);
  tie(1), tie(2);
  speed();
  run(3);
  speed();  // the third: she runs on to her win, and stops panting
  ASSERT_TRUE(level().over);
  run(3);  // past the fifteenth second
  EXPECT_EQ(breaths, 2);
}

}  // namespace fitness8_test
