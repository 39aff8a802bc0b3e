// Level160 through its scene: two balls ride a moving car; pulled into the
// rings at the father's hands (tagged "Player") they snap there for good,
// and with both snapped the baby laughs, its tears and crying stop, the
// father turns over and the level wins a second later. A ball let go
// elsewhere rides on with the car; the toys glide back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/components/draggable_item.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/1xx/level160.h"
#include "levels/drag_fixture.h"

namespace level160_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Ball1 = L + "Ball1", Ball2 = L + "Ball2", Hand1 = L + "Hand1", Hand2 = L + "Hand2";

class Level160Test : public DragTest {
 protected:
  // Gives the level's audio source a clip known to the test and starts it, so that expectCrying
  // can count it as playing and the laughing test can see it stop.
  void SetUp() override {
    open("Betty260");
    cry_ = sound("baby_cry", 5);
    auto& source = component<engine::AudioSource>(Level);
    source.setClip(cry_);
    source.play();
  }
  Level160& level() { return component<Level160>(Level); }
  // Any number other than 1 reads the second ball's flag.
  bool snapped(int i) { return i == 1 ? level().circle1Snapped : level().circle2Snapped; }
  // Drags a ball towards the ring of the same number and stops as soon as the level reports it
  // snapped, so the times checked afterwards start at the snap.
  void snap(int i) {
    std::string ball = i == 1 ? Ball1 : Ball2;
    ASSERT_TRUE(slideUntil(ball, i == 1 ? Hand1 : Hand2, [&] { return snapped(i); })) << ball;
  }
  // The state before both balls are snapped: crying face, tears shown, father upright and the cry
  // still playing. One snapped ball or a dropped toy must leave all of it alone.
  void expectCrying() {
    EXPECT_EQ(sprite(L + "Baby"), "emoji:😭");
    EXPECT_TRUE(object(L + "Baby/Tears").activeSelf());
    EXPECT_NEAR(object(L + "Father").transform().eulerAngles().z, 0, 0.01f);
    EXPECT_EQ(playing(cry_), 1);
  }
  std::shared_ptr<engine::AudioClip> cry_;
};

TEST_F(Level160Test, TheBallsRideTheirMountsAsTheCarMoves) {
  engine::Vec2 car0 = at(L + "Car");
  game.advance(1);
  // Makes sure that the car has really moved; on a car at rest, balls that do not follow would
  // pass too.
  ASSERT_GT(engine::Vec2::distance(at(L + "Car"), car0), 50);
  EXPECT_LT(engine::Vec2::distance(at(Ball1), at(L + "Car/Mount1")), 0.5f);
  EXPECT_LT(engine::Vec2::distance(at(Ball2), at(L + "Car/Mount2")), 0.5f);
}

TEST_F(Level160Test, ABallDroppedAwayFromItsPlaceIsBackOnTheCarNextFrame) {
  lastPoint_ = at(Ball1);
  press(Ball1);
  moveTo({900, 1150});
  EXPECT_LT(engine::Vec2::distance(at(Ball1), {900, 1150}), 2) << "a held ball leaves the car";
  // The touch is lifted directly and a single frame run, so the ball must be back on its mount in
  // the very next frame, without a glide.
  game.input().touchUp(0);
  game.frames(1);
  EXPECT_LT(engine::Vec2::distance(at(Ball1), at(L + "Car/Mount1")), 0.5f);
  EXPECT_TRUE(level().circle1FollowCar);
  EXPECT_FALSE(level().circle1Snapped);
  expectCrying();
}

struct Order {
  const char* name;
  int first, second;
};

class Level160Order : public Level160Test, public ::testing::WithParamInterface<Order> {};

// Snaps the balls in the given order. After the first one nothing but that ball and its ring may
// change; the second one sets off the laugh at once and the win a second later.
TEST_P(Level160Order, BothBallsSnappedMakeTheBabyLaughAndWinOnce) {
  const Order& c = GetParam();
  snap(c.first);
  std::string ball = c.first == 1 ? Ball1 : Ball2, hand = c.first == 1 ? Hand1 : Hand2;
  EXPECT_LT(engine::Vec2::distance(at(ball), at(hand)), 0.5f);
  EXPECT_FALSE(dragEnabled(ball));
  // The ring's collider is switched off once it holds a ball, which keeps the other ball from
  // snapping into it.
  EXPECT_FALSE(component<engine::BoxCollider2D>(hand).enabled());
  // Long enough for the car to move well away, so a ball still tied to its mount would have left
  // the ring.
  game.advance(2);
  EXPECT_LT(engine::Vec2::distance(at(ball), at(hand)), 0.5f) << "a snapped ball stays off the car";
  expectCrying();
  EXPECT_TRUE(correct().empty());

  snap(c.second);
  // Half a turn may be reported as 180 or -180, so the sign is dropped.
  EXPECT_NEAR(std::abs(object(L + "Father").transform().eulerAngles().z), 180, 0.01f);
  EXPECT_EQ(sprite(L + "Baby"), "emoji:😆");
  EXPECT_FALSE(object(L + "Baby/Tears").activeSelf());
  EXPECT_EQ(playing(cry_), 0);
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  // 0.9 + 0.15 is 1.05 s, just past the one-second wait.
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  // The snapped balls answer no more drags.
  drag(Ball1, L + "Car");
  EXPECT_LT(engine::Vec2::distance(at(Ball1), at(Hand1)), 0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Balls, Level160Order,
                         ::testing::Values(Order{"RedFirst", 1, 2}, Order{"YellowFirst", 2, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// Balls and rings are not paired: ball 1 goes into ring 2, and ball 2 must then find the ring that
// is still free.
TEST_F(Level160Test, ABallSnapsIntoEitherRing) {
  ASSERT_TRUE(slideUntil(Ball1, Hand2, [&] { return snapped(1); }));
  EXPECT_LT(engine::Vec2::distance(at(Ball1), at(Hand2)), 0.5f);
  // That ring is taken: the other ball passes over it and rides on.
  drag(Ball2, Hand2);
  EXPECT_FALSE(snapped(2));
  // Refused by the taken ring, the ball is back on its own mount, as after a drop anywhere else.
  EXPECT_LT(engine::Vec2::distance(at(Ball2), at(L + "Car/Mount2")), 0.5f);
  ASSERT_TRUE(slideUntil(Ball2, Hand1, [&] { return snapped(2); }));
  EXPECT_LT(engine::Vec2::distance(at(Ball2), at(Hand1)), 0.5f);
  expectPassesOnce();
}

class Level160Toy : public Level160Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level160Toy, GlidesBackOverASecond) {
  std::string toy = L + GetParam();
  engine::Vec2 start = at(toy);
  // Dropped on a ring on purpose: a toy must not snap there or count as a ball.
  drag(toy, Hand1);
  engine::Vec2 dropped = at(toy);
  ASSERT_GT(engine::Vec2::distance(dropped, start), 100);
  game.advance(0.5);
  float mid = engine::Vec2::distance(at(toy), start);
  // Halfway through the second the toy is neither home nor still at the drop point, so it glides
  // back, whereas a ball jumps to its mount.
  EXPECT_GT(mid, 10);
  EXPECT_LT(mid, engine::Vec2::distance(dropped, start) - 10);
  // 0.5 + 0.55 is 1.05 s since the drop, just past the end of the glide.
  game.advance(0.55);
  EXPECT_LT(engine::Vec2::distance(at(toy), start), 0.5f);
  expectCrying();
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Toys, Level160Toy, ::testing::Values("Teddy", "Bottle", "YoYo"));

}  // namespace level160_test
