// Level221 through its scene: the hare runs to the finish in 2 s, the
// tortoise in 4 s; the shell swiped off the tortoise trips the hare, and the
// tortoise arriving while the hare lies fallen wins.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "levels/main/2xx/level221.h"
#include "levels/drag_fixture.h"

namespace level221_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Hare = L + "Rabbit", Tortoise = L + "Tortoise", Shell = L + "Shell", HareEnd = L + "RabbitTarget",
                  TortoiseEnd = L + "KapTarget";

class Level221Test : public DragTest {
 protected:
  void SetUp() override {
    open("SmithJoe321");
    opened_ = now() - game.input().frameSeconds;
    for (const std::string& p : {Hare, Tortoise, Shell}) starts_.push_back(world(p));
  }
  double since() { return now() - opened_; }
  // A quick swipe up from the shell, as far as from one lane to the other.
  void swipeShell() {
    lastPoint_ = at(Shell);
    press(Shell);
    moveTo(lastPoint_ + (at(L + "LaneHare") - at(L + "LaneTortoise")), 0.1f);
    release();
  }
  bool swipeable() { return component<engine::Image>(Shell).raycastTarget(); }
  bool fallen() { return sprite(Hare + "/Picture") == "emoji:🐰"; }
  // Hare, tortoise and shell at their starts again.
  void expectLinedUp() {
    const std::string paths[] = {Hare, Tortoise, Shell};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(world(paths[i]).x, starts_[static_cast<std::size_t>(i)].x, 0.5f) << paths[i];
      EXPECT_NEAR(world(paths[i]).y, starts_[static_cast<std::size_t>(i)].y, 0.5f) << paths[i];
    }
    EXPECT_TRUE(swipeable());
  }

  double opened_ = 0;
  std::vector<engine::Vec3> starts_;
};

TEST_F(Level221Test, TheShellRidesOnTheTortoise) {
  for (double t : {0.5, 1.5, 3.0}) {
    runTo(opened_, t);
    EXPECT_NEAR(world(Shell).x, world(Tortoise).x, 1.5f) << t;
    EXPECT_NEAR(world(Shell).y, starts_[2].y, 0.01f) << t;
  }
}

TEST_F(Level221Test, TheHareArrivingFirstStartsANewRace) {
  runTo(opened_, 1.95);
  EXPECT_TRUE(wrong().empty());
  runTo(opened_, 2.05);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_NEAR(world(Hare).x, world(HareEnd).x, 0.5f);
  // Until the new race the shell cannot be swiped and the tortoise runs on.
  EXPECT_FALSE(swipeable());
  float tortoise = world(Tortoise).x;
  swipeShell();
  game.advance(0.6f);
  EXPECT_NEAR(world(Shell).y, starts_[2].y, 0.01f);
  EXPECT_GT(world(Tortoise).x, tortoise + 20);
  // In the frame the effect goes the runners are back; they run from the next.
  ASSERT_TRUE(runUntil([this] { return wrong().empty(); }, 1));
  expectLinedUp();
  double again = now();
  runTo(again, 1);
  EXPECT_GT(world(Hare).x, starts_[0].x + 100);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level221Test, TheShellTripsTheHareAndTheTortoiseWins) {
  auto fall = sound("level221_fall", 1);
  component<Level221>("Canvas/Level").rabbitFallSound = {"level221_fall"};
  runTo(opened_, 0.2);
  swipeShell();
  EXPECT_FALSE(swipeable());
  ASSERT_TRUE(runUntil([this] { return fallen(); }, 2));
  EXPECT_EQ(playing(fall), 1);
  EXPECT_LT(since(), 2);
  float shellX = world(Shell).x;
  float tripX = world(Hare).x;
  game.advance(0.35f);
  EXPECT_NEAR(object(Hare).transform().eulerAngles().z, 360 - 70, 0.01f);
  // The slide's first frame ran with the trip.
  EXPECT_NEAR(world(Hare).x, tripX + 200, 25);
  tripX = world(Hare).x;
  // The shell stays behind, raised into the hare's lane.
  EXPECT_NEAR(world(Shell).y, starts_[2].y + 150, 0.5f);
  EXPECT_FLOAT_EQ(world(Shell).x, shellX);
  EXPECT_GT(world(Tortoise).x, shellX + 10);
  runTo(opened_, 3);
  EXPECT_TRUE(wrong().empty());
  EXPECT_FLOAT_EQ(world(Hare).x, tripX);
  runTo(opened_, 4.45);
  EXPECT_TRUE(correct().empty());
  runTo(opened_, 4.55);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_NEAR(world(Tortoise).x, world(TortoiseEnd).x, 0.5f);
  swipeShell();
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// When the shell is swiped, seconds after the race started.
struct SwipeCase {
  const char* name;
  double at;
  bool trips;
};

class Level221Swipes : public Level221Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Level221Swipes, OnlyAShellAheadOfTheHareTripsIt) {
  const SwipeCase& c = GetParam();
  runTo(opened_, c.at);
  swipeShell();
  runTo(opened_, 2.1);
  EXPECT_EQ(fallen(), c.trips);
  EXPECT_EQ(wrong().size(), c.trips ? 0u : 1u);
  runTo(opened_, 4.6);
  EXPECT_EQ(correct().size(), c.trips ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Timing, Level221Swipes,
                         ::testing::Values(SwipeCase{"AtTheStart", 0, true}, SwipeCase{"JustInTime", 0.9, true},
                                           SwipeCase{"TheHareIsPast", 1.6, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level221Test, AfterALostRaceTheShellCanBeSwipedAgain) {
  ASSERT_TRUE(runUntil([this] { return !wrong().empty(); }, 2.5));
  ASSERT_TRUE(runUntil([this] { return wrong().empty(); }, 1.5));
  game.frames(1);
  swipeShell();
  ASSERT_TRUE(runUntil([this] { return fallen(); }, 2));
  ASSERT_TRUE(runUntil([this] { return !correct().empty(); }, 5));
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level221_test
