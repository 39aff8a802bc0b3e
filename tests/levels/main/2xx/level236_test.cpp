// Level236 through its scene: drag the mountain (the cat rides on it) until
// the cat is right of the marker, then jump to the house; a jump from the
// left falls into the sea and puts the mountain back.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/main/2xx/level236.h"
#include "levels/drag_fixture.h"

namespace level236_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cat = L + "Hill/Cat";

class Level236Test : public DragTest {
 protected:
  void slideMountain(float dx) {
    if (dx != 0) drag(L + "Hill/Mountain", at(L + "Hill/Mountain") + engine::Vec2{dx, 0});
  }
  void expectCatAt(const engine::Vec3& p) {
    EXPECT_NEAR(world(Cat).x, p.x, 0.5f);
    EXPECT_NEAR(world(Cat).y, p.y, 0.5f);
  }
  // The jump from where the cat stands falls: the wrong effect at the level
  // 1.5 s later, and once it has gone, the start again.
  void expectFall(const engine::Vec3& hillStart, const engine::Vec3& catStart, const engine::Vec3& fallEnd) {
    game.frames(1);
    EXPECT_FALSE(interactable(L + "Jump"));
    EXPECT_FALSE(dragEnabled(L + "Hill/Mountain"));
    game.advance(1.45f);
    EXPECT_TRUE(wrong().empty());
    game.advance(0.1f);
    expectCatAt(fallEnd);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    game.advance(3.1f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_NEAR(world(L + "Hill").x, hillStart.x, 0.01f);
    EXPECT_NEAR(world(L + "Hill").y, hillStart.y, 0.01f);
    expectCatAt(catStart);
    EXPECT_TRUE(interactable(L + "Jump"));
    EXPECT_TRUE(dragEnabled(L + "Hill/Mountain"));
    EXPECT_TRUE(correct().empty());
  }
  void expectWin(const engine::Vec3& landing) {
    game.frames(1);
    EXPECT_FALSE(interactable(L + "Jump"));
    EXPECT_FALSE(dragEnabled(L + "Hill/Mountain"));
    game.advance(1.0f);
    expectCatAt(landing);
    EXPECT_TRUE(correct().empty());
    game.advance(0.55f);
    EXPECT_TRUE(wrong().empty());
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    // The button is off and the mountain stays put: nothing more happens.
    tap(L + "Jump");
    engine::Vec3 hill = world(L + "Hill");
    slideMountain(-300);
    EXPECT_NEAR(world(L + "Hill").x, hill.x, 0.01f);
    game.advance(0.5f);
    EXPECT_EQ(correct().size(), 1u);
    expectPassesOnce();
  }
};

struct SlideCase {
  const char* name;
  float dx;  // screen points the mountain is dragged
  bool wins;
};

class Level236Slides : public Level236Test, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Level236Slides, OnlyACatRightOfTheMarkerReachesTheHouse) {
  const SlideCase& c = GetParam();
  open("SmithJoe336");
  engine::Vec3 hillStart = world(L + "Hill"), catStart = world(Cat);
  slideMountain(c.dx);
  EXPECT_EQ(world(Cat).x > world(L + "SuccessPos").x, c.wins);
  tap(L + "Jump");
  if (!c.wins) {
    expectFall(hillStart, catStart, world(L + "FallJump3"));
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectWin(world(L + "SuccessJump2"));
}

INSTANTIATE_TEST_SUITE_P(Slides, Level236Slides,
                         ::testing::Values(SlideCase{"NotMoved", 0, false}, SlideCase{"TooLittle", 200, false},
                                           SlideCase{"PastTheMarker", 300, true},
                                           SlideCase{"AsFarAsItGoes", 700, true},
                                           SlideCase{"BackwardsIsNoUse", -200, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level236Test, TheDragStopsAtTheEndOfItsTrack) {
  open("SmithJoe336");
  slideMountain(700);
  EXPECT_NEAR(world(L + "Hill").x, world(L + "Track").x + 200, 0.5f);
  slideMountain(-900);
  EXPECT_NEAR(world(L + "Hill").x, world(L + "Track").x - 200, 0.5f);
}

TEST_F(Level236Test, ACatExactlyAtTheMarkerFalls) {
  open("SmithJoe336");
  engine::Vec3 hillStart = world(L + "Hill"), catStart = world(Cat);
  engine::Vec3 hill = hillStart;
  hill.x += world(L + "SuccessPos").x - world(Cat).x;
  object(L + "Hill").transform().setPosition(hill);
  EXPECT_FLOAT_EQ(world(Cat).x, world(L + "SuccessPos").x);
  tap(L + "Jump");
  expectFall(hillStart, catStart, world(L + "FallJump3"));
}

TEST_F(Level236Test, ThePathsAreTheMarkersAsTheyStoodAtTheStart) {
  open("SmithJoe336");
  engine::Vec3 fallEnd = world(L + "FallJump3"), landing = world(L + "SuccessJump2");
  object(L + "FallJump3").transform().setPosition(fallEnd + engine::Vec3{200, 600, 0});
  object(L + "SuccessJump2").transform().setPosition(landing + engine::Vec3{-300, 300, 0});
  engine::Vec3 hillStart = world(L + "Hill"), catStart = world(Cat);
  tap(L + "Jump");
  expectFall(hillStart, catStart, fallEnd);
  // After the reset a new try can still win, along the start-time path.
  slideMountain(400);
  tap(L + "Jump");
  expectWin(landing);
}

}  // namespace level236_test
