// Level277 through its scene: the hand must rest on the dog for timeMax,
// counted one physics step per rendered frame; taking it off starts the
// count again.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level277.h"
#include "levels/drag_fixture.h"

namespace level277_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Hand = L + "Hand", Dog = L + "Dog";

class Level277Test : public DragTest {
 protected:
  Level277& level() { return component<Level277>("Canvas/Level"); }
  // Frames of contact the count needs: it adds the physics step each frame
  // until it reaches timeMax.
  int framesNeeded() {
    float sum = 0;
    int n = 0;
    while (sum < level().timeMax) {
      sum += game.ctx().time().fixedDeltaTime;
      ++n;
    }
    return n;
  }
  // Finger on the hand, slid towards the dog until the first frame of
  // contact has been counted.
  void onTheDog() {
    lastPoint_ = at(Hand);
    press(Hand);
    for (int i = 0; i < 60 && level().timeCur == 0; ++i) moveTo(lastPoint_ + (at(Dog) - lastPoint_) * 0.2f, 1.0f / 60);
    ASSERT_GT(level().timeCur, 0);
  }
};

struct HoldCase {
  const char* name;
  bool letGo;  // the finger lifted, the hand left lying on the dog
};

class Level277Holds : public Level277Test, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Level277Holds, TheHandOnTheDogLongEnoughWins) {
  const HoldCase& c = GetParam();
  open("CaptainMary377");
  const int need = framesNeeded();
  // The float sum of 0.02 s steps first reaches 1.5 at the 76th: about
  // 1.27 s of contact at 60 frames a second.
  EXPECT_EQ(need, 76);
  onTheDog();
  EXPECT_FLOAT_EQ(level().timeCur, 0.02f);
  if (c.letGo) release();
  game.frames(need - 1 - (c.letGo ? 2 : 1));
  EXPECT_TRUE(correct().empty());
  EXPECT_NEAR(level().timeCur, 0.02f * static_cast<float>(need - 1), 1e-4);
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Dog), object("Canvas/Level"));
  EXPECT_FALSE(dragEnabled(Hand));
  game.frames(30);
  EXPECT_EQ(correct().size(), 1u);
  if (!c.letGo) release();
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level277Holds,
                         ::testing::Values(HoldCase{"HeldThere", false}, HoldCase{"LeftLyingThere", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level277Test, TakingTheHandOffStartsTheCountAgain) {
  open("CaptainMary377");
  const int need = framesNeeded();
  onTheDog();
  game.frames(need - 10);
  // Off the dog: back to 0, and nothing while it is away.
  moveTo(at(Dog) + engine::Vec2{0, -600});
  EXPECT_EQ(level().timeCur, 0);
  game.advance(2);
  EXPECT_EQ(level().timeCur, 0);
  release();
  // Back on, the full time again.
  onTheDog();
  game.frames(need - 2);
  EXPECT_TRUE(correct().empty());
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
}

TEST_F(Level277Test, TheBlanketStaysPut) {
  open("CaptainMary377");
  engine::Vec3 home = world(L + "Blanket");
  object(L + "Blanket").transform().setPosition({home.x + 200, home.y - 50, 7});
  game.frames(1);
  EXPECT_EQ(world(L + "Blanket"), (engine::Vec3{home.x, home.y, 0}));
}

}  // namespace level277_test
