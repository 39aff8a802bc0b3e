// Tom25 through its scene: the turtle closed and worn as a helmet, the arms
// pumped to full, the fight beats the lions; fought before the gorilla is
// ready, it loses and everything goes back in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/stories/tom/tom_test.h"

namespace {

using tom_test::TomTest;

// Plays the scene with taps, drags and held touches and checks how the fight ends. The fixture's
// helpers put on the helmet and pump the arms, and its predicates read the outcome from which
// objects are shown and how far the arms have grown. A tap on the glove starts a timed run: the
// first outcome shows after about one second, the verdict falls at two, and a loss brings the
// wrong effect at three, after which the scene is reset.
const std::string Level = "Canvas/Level", Turtle = Level + "/Turtle", Shell = Level + "/Shell";
const std::string Gorilla = Level + "/gorilla", Helmet = Gorilla + "/Helmet", Weights = Level + "/Weights";
const std::string Fight = Level + "/Fight", Top = Gorilla + "/ArmTop", Bot = Gorilla + "/ArmBot";

class Tom25Test : public TomTest {
 protected:
  void SetUp() override {
    pumping = sound("tom_pump", 5);
    open("Tom25");
    shellStart = anchored(Shell);
  }
  // Needs the turtle still open, since the shell stays hidden until the turtle is tapped. A failed
  // ASSERT ends only this helper, not the test that called it.
  void wearTheShell() {
    tap(Turtle);
    game.frames(1);
    ASSERT_TRUE(object(Shell).activeSelf());
    ASSERT_TRUE(slideUntil(Shell, Gorilla, [&] { return object(Helmet).activeSelf(); }));
  }
  // The weights held for that many frames.
  void pump(int frames) {
    game.input().touchDown(0, at(Weights));
    game.frames(frames);
    EXPECT_EQ(playing(pumping), 1);
    game.input().touchUp(0);
    game.frames(1);
    EXPECT_EQ(playing(pumping), 0);
  }
  float scale(const std::string& arm) { return object(arm).transform().localScale().x; }
  // Both arms start at scale 1 and have separate limits, so one full arm is not enough.
  bool full() { return scale(Top) >= 1.15f && scale(Bot) >= 1.25f; }
  bool lost() { return object(Level + "/GorillaLost").activeSelf() && !object(Gorilla).activeSelf(); }
  bool lionsDown() {
    return object(Level + "/LionsLost").activeSelf() && !object(Level + "/Lion1").activeSelf() &&
           !object(Level + "/Lion2").activeSelf();
  }
  std::shared_ptr<engine::AudioClip> pumping;
  engine::Vec2 shellStart;
};

TEST_F(Tom25Test, ArmsPumpedFullThenTheHelmetOnWinTheFightOnce) {
  EXPECT_FALSE(object(Shell).activeSelf());
  // One second of holding fills both arms; the helmet put on after still counts.
  pump(61);
  EXPECT_TRUE(full());
  EXPECT_NEAR(object(Top).transform().localScale().y, scale(Top), 1e-6f);
  wearTheShell();
  EXPECT_FALSE(object(Shell).activeSelf());
  EXPECT_FALSE(object(Turtle).activeSelf());
  tap(Fight);
  // The glove stays off until a lost fight has been reset.
  EXPECT_FALSE(interactable(Fight));
  game.advance(1.05f);
  EXPECT_TRUE(lionsDown());
  EXPECT_NEAR(object(Gorilla + "/Mouth").transform().localScale().y, -1, 1e-6f);
  EXPECT_FALSE(lost());
  // 1.05 + 0.95 brings the fight to two seconds, when the verdict makes Tom smile.
  game.advance(0.95f);
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  expectWinEffectAfter(0.9f);
  tap(Fight);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Tom25Test, ReleasingTheWeightsKeepsTheArmsAsTheyAre) {
  pump(30);
  const float top = scale(Top), bot = scale(Bot);
  EXPECT_GT(top, 1.05f);
  EXPECT_FALSE(full());
  game.advance(1);
  EXPECT_EQ(scale(Top), top);
  EXPECT_EQ(scale(Bot), bot);
  // With the 30 frames before, this is far more than the 61 that fill the arms, so it shows that
  // growth stops at the limits.
  pump(120);
  EXPECT_NEAR(scale(Top), 1.15f, 1e-6f);
  EXPECT_NEAR(scale(Bot), 1.25f, 1e-6f);
}

TEST_F(Tom25Test, TheVerdictAtTwoSecondsTakesTheArmsAsTheyAreThen) {
  wearTheShell();
  pump(30);
  tap(Fight);
  game.advance(1.05f);
  EXPECT_TRUE(lost());
  // The 30 frames from before the fight and these 40 make 70, enough to fill the arms. The hold
  // must end before the two-second verdict, although the gorilla already shows as beaten.
  pump(40);
  EXPECT_TRUE(full());
  game.advance(1);
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_TRUE(wrong().empty());
}

enum class Prepared { Nothing, HelmetOnly, ArmsOnly, HalfPumped };

struct FightCase {
  const char* name;
  Prepared prepared;
};

class Tom25TooSoon : public Tom25Test, public ::testing::WithParamInterface<FightCase> {};

TEST_P(Tom25TooSoon, AGorillaNotReadyLosesAndEverythingGoesBack) {
  const Prepared p = GetParam().prepared;
  if (p == Prepared::HelmetOnly || p == Prepared::HalfPumped) wearTheShell();
  if (p == Prepared::ArmsOnly) pump(61);
  // The helmet is already on in this case, so only the arms fall short.
  if (p == Prepared::HalfPumped) pump(30);
  const double fought = now();
  tap(Fight);
  game.advance(1.05f);
  EXPECT_TRUE(lost());
  EXPECT_FALSE(lionsDown());
  // 1.05 seconds have passed, so the effect is due in about 1.95, within the 2.5 allowed.
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2.5));
  EXPECT_NEAR(now() - fought, 3, 0.05);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  EXPECT_FALSE(interactable(Fight));
  ASSERT_TRUE(runUntil([&] { return wrong().empty(); }, 10));
  game.frames(1);
  // Back as it began: the turtle open, no helmet, the arms at their start,
  // the gorilla up and the glove ready.
  EXPECT_TRUE(object(Turtle).activeSelf());
  EXPECT_FALSE(object(Shell).activeSelf());
  EXPECT_EQ(anchored(Shell), shellStart);
  EXPECT_FALSE(object(Helmet).activeSelf());
  EXPECT_EQ(scale(Top), 1);
  EXPECT_EQ(scale(Bot), 1);
  EXPECT_FALSE(lost());
  EXPECT_TRUE(interactable(Fight));
  EXPECT_EQ(passes(), 0);
  // And the same scene can then be won.
  wearTheShell();
  // The reset took away both helmet and arm growth, so winning again needs the full preparation.
  pump(61);
  tap(Fight);
  EXPECT_GT(runUntilPassed(), 0);
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Tom25, Tom25TooSoon,
                         ::testing::Values(FightCase{"Unprepared", Prepared::Nothing},
                                           FightCase{"HelmetOnly", Prepared::HelmetOnly},
                                           FightCase{"ArmsOnly", Prepared::ArmsOnly},
                                           FightCase{"ArmsHalfPumped", Prepared::HalfPumped}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
