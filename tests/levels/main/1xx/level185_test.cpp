// Level185 through its scene: the hare wins the race in 2 s unless the
// tortoise's shell is swiped off and the rocket under it pressed in time. A
// lost race shows the wrong effect and starts again from the line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level185.h"
#include "levels/drag_fixture.h"

namespace level185_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Hare = L + "Hare", Tortoise = L + "Tortoise", Shell = L + "Shell";
const std::string Rocket = L + "Tortoise/Rocket";

class Level185Test : public DragTest {
 protected:
  void SetUp() override {
    open("Prison285");
    hareStart_ = world(Hare);
    tortoiseStart_ = world(Tortoise);
    shellStart_ = world(Shell);
    t0_ = game.ctx().time().time;
  }
  // Runs until the race has gone on for about t seconds (it began a frame
  // before the test).
  void raceUntil(double t) { game.advance(t - (game.ctx().time().time - t0_)); }
  Level185& level() { return component<Level185>(Level); }
  engine::Vec2 world(const std::string& path) { return object(path).transform().position().xy(); }
  bool shellHits() { return component<engine::Image>(Shell).raycastTarget(); }
  bool rocketReady() { return component<ButtonExtended>(Rocket).interactable; }
  void swipeShell() {
    lastPoint_ = at(Shell);
    press(Shell);
    moveTo({lastPoint_.x, lastPoint_.y + 200}, 0.1f);
    release();
  }
  // Frames until the wrong effect has gone (at most 2 s).
  void untilWrongGone() {
    for (int i = 0; i < 120 && !wrong().empty(); ++i) game.frames(1);
    ASSERT_TRUE(wrong().empty());
  }
  // Back at the start, give or take the frame the new race has run.
  void expectAtTheLine() {
    EXPECT_LT(engine::Vec2::distance(world(Hare), hareStart_), 8);
    EXPECT_LT(engine::Vec2::distance(world(Tortoise), tortoiseStart_), 5);
    EXPECT_NEAR(world(Shell).y, shellStart_.y, 0.5f);
    EXPECT_NEAR(world(Shell).x, world(Tortoise).x, 0.5f);
    EXPECT_FALSE(level().isShellOut);
    EXPECT_TRUE(shellHits());
    EXPECT_TRUE(rocketReady());
  }
  engine::Vec2 hareStart_, tortoiseStart_, shellStart_;
  double t0_ = 0;
};

TEST_F(Level185Test, TheShellFollowsTheTortoiseAndCoversTheRocket) {
  game.advance(1);
  EXPECT_GT(world(Tortoise).x, tortoiseStart_.x + 150);
  EXPECT_NEAR(world(Shell).x, world(Tortoise).x, 0.5f);
  EXPECT_NEAR(world(Shell).y, shellStart_.y, 0.01f);
  // A tap where the rocket is lands on the shell.
  tap(Rocket);
  EXPECT_FALSE(object(L + "Tortoise/Fire1").activeSelf());
  EXPECT_FALSE(level().isShellOut);
}

// Whatever the player did short of firing, the hare arrives at 2 s.
struct LoseCase {
  const char* name;
  bool swipe;  // the shell off, the rocket left alone
};

class Level185Lose : public Level185Test, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(Level185Lose, TheHareArrivesAtTwoSecondsAndTheRaceStartsAgain) {
  if (GetParam().swipe) {
    swipeShell();
    EXPECT_TRUE(level().isShellOut);
  }
  raceUntil(1.9);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.25);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  EXPECT_NEAR(world(Hare).x, world(L + "HareFinish").x, 0.5f);
  EXPECT_FALSE(rocketReady());
  EXPECT_FALSE(shellHits());
  tap(Rocket);
  EXPECT_FALSE(object(L + "Tortoise/Fire1").activeSelf());
  // The effect gone (after its second), everyone is back at the line and
  // racing again.
  game.advance(0.7);
  EXPECT_EQ(wrong().size(), 1u);
  untilWrongGone();
  expectAtTheLine();
  game.advance(0.5);
  EXPECT_GT(world(Hare).x, hareStart_.x + 100);
  game.advance(1.6);
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Losses, Level185Lose,
                         ::testing::Values(LoseCase{"DoingNothing", false}, LoseCase{"ShellOffOnly", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level185Test, ShellOffAndRocketInTimeShootTheTortoiseAheadAndWinOnce) {
  auto slide = sound("shell_slide", 1), boom = sound("rocket", 10);
  level().slideSound = {"shell_slide"};
  level().rocketSound = {"rocket"};
  const float shellY = object(Shell).transform().anchoredPosition().y;
  swipeShell();
  EXPECT_TRUE(level().isShellOut);
  EXPECT_FALSE(shellHits());
  EXPECT_EQ(playing(slide), 1);
  game.advance(0.55);
  EXPECT_NEAR(object(Shell).transform().anchoredPosition().y, shellY + 150, 0.01f);
  // Off, the shell stays behind.
  const float shellX = world(Shell).x;
  game.advance(0.2);
  EXPECT_NEAR(world(Shell).x, shellX, 0.01f);
  EXPECT_LT(world(Tortoise).x, world(L + "TortoiseFinish").x);
  tap(Rocket);
  EXPECT_FALSE(rocketReady());
  EXPECT_EQ(playing(boom), 1);
  EXPECT_EQ(component<engine::Image>(Hare).sprite(), "emoji:😱");
  for (const char* f : {"Fire1", "Fire2"}) EXPECT_TRUE(object(L + "Tortoise/" + f).activeSelf()) << f;
  const engine::Vec2 hare = world(Hare);
  const float x = object(Tortoise).transform().anchoredPosition().x;
  game.advance(0.25);
  EXPECT_NEAR(object(Tortoise).transform().anchoredPosition().x - x, 250, 20);
  // The flames pulse between their size and 1.2 of it.
  const float s = object(L + "Tortoise/Fire1").transform().localScale().x;
  EXPECT_GT(s, 1.05f);
  EXPECT_LT(s, 1.2f);
  game.advance(0.7);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The hare stopped where it was, and never arrives.
  EXPECT_LT(engine::Vec2::distance(world(Hare), hare), 0.01f);
  tap(Rocket);
  game.advance(2);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(playing(boom), 1);
  expectPassesOnce();
}

TEST_F(Level185Test, ASwipeFinishedAfterTheHareArrivedDoesNotCount) {
  raceUntil(1.8);
  lastPoint_ = at(Shell);
  press(Shell);
  game.advance(0.3);
  ASSERT_EQ(wrong().size(), 1u);
  moveTo({lastPoint_.x, lastPoint_.y + 200}, 0.1f);
  release();
  EXPECT_FALSE(level().isShellOut);
  EXPECT_FALSE(rocketReady());
  tap(Rocket);
  EXPECT_FALSE(object(L + "Tortoise/Fire1").activeSelf());
  untilWrongGone();
  expectAtTheLine();
  EXPECT_TRUE(correct().empty());
}

}  // namespace level185_test
