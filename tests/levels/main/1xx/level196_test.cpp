// Level196 through its scene: each swipe on the daisy sends one petal off,
// clockwise from straight up, and switches both faces; after the eighth the
// petal in the girl's hair can be swiped, and it makes both laugh.
#include <gtest/gtest.h>

#include <string>

#include "core/components/swipeable_item.h"
#include "levels/main/1xx/level196.h"
#include "levels/drag_fixture.h"

namespace level196_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Daisy = L + "Daisy";
const std::string Hair = L + "HairPetal";
const std::string Boy = L + "Boy";
const std::string Girl = L + "Girl";

std::string petal(int n) { return Daisy + "/Petal" + std::to_string(n + 1); }

class Level196Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness296"); }
  Level196& level() { return component<Level196>("Canvas/Level"); }
  // A stroke of 200 pixels from the middle of item.
  void swipe(const std::string& item, engine::Vec2 d = {-150, 150}) {
    lastPoint_ = at(item);
    press(item);
    moveTo(lastPoint_ + d, 0.2f);
    release();
  }
  void pluck(int times) {
    for (int i = 0; i < times; ++i) swipe(Daisy);
  }
  float alpha(const std::string& path) { return component<engine::Image>(path).color().a; }
};

TEST_F(Level196Test, PetalsFlyClockwiseFromStraightUpAndFade) {
  // (-cos a, sin a) with a = n * 45 + 90: up, up-right, right, ...
  const float h = 0.70710678f;
  const engine::Vec2 dirs[] = {{0, 1}, {h, h}, {1, 0}, {h, -h}, {0, -1}, {-h, -h}, {-1, 0}, {-h, h}};
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    const engine::Vec2 start = anchored(petal(n));
    swipe(Daisy);
    EXPECT_EQ(level().count, n + 1);
    game.advance(1.05);
    const engine::Vec2 end = anchored(petal(n));
    EXPECT_NEAR(end.x - start.x, 200 * dirs[n].x, 0.05f);
    EXPECT_NEAR(end.y - start.y, 200 * dirs[n].y, 0.05f);
    EXPECT_NEAR(alpha(petal(n)), 0, 1e-4f);
    if (n < 7) {
      EXPECT_FLOAT_EQ(alpha(petal(n + 1)), 1);
    }
  }
}

TEST_F(Level196Test, FacesSwitchWithEveryPetalAndTheBoyLaughsOnEveryOther) {
  auto laugh = sound("laugh", 0.3), leaf = sound("leaf", 0.3);
  level().laughSound.name = "laugh";
  level().leafSound.name = "leaf";
  const char* boyFaces[] = {"emoji:😟", "emoji:😄"};
  const char* girlFaces[] = {"emoji:😐", "emoji:😊"};
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    swipe(Daisy);
    EXPECT_EQ(sprite(Boy), boyFaces[(n + 1) % 2]);
    EXPECT_EQ(sprite(Girl), girlFaces[(n + 1) % 2]);
    // The boy laughs as he turns happy, otherwise a petal sound.
    EXPECT_EQ(playing(laugh), n % 2 == 0 ? 1 : 0);
    EXPECT_EQ(playing(leaf), n % 2 == 0 ? 0 : 1);
    game.advance(0.5);
  }
  // Eight switches end on the first faces: she loves me not.
  EXPECT_EQ(sprite(Boy), boyFaces[0]);
  EXPECT_EQ(sprite(Girl), girlFaces[0]);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level196Test, TheHairPetalWaitsForTheEighthAndANinthDaisySwipeDoesNothing) {
  EXPECT_FALSE(component<SwipeableItem>(Hair).enabled());
  const engine::Vec2 hairStart = anchored(Hair);
  pluck(7);
  swipe(Hair);
  game.advance(1);
  EXPECT_EQ(anchored(Hair).x, hairStart.x);
  EXPECT_FALSE(component<SwipeableItem>(Hair).enabled());
  pluck(1);
  EXPECT_TRUE(component<SwipeableItem>(Hair).enabled());
  game.advance(1.1);
  const std::string boy = sprite(Boy), girl = sprite(Girl);
  const engine::Vec2 last = anchored(petal(7));
  swipe(Daisy);
  game.advance(1);
  EXPECT_EQ(level().count, 8);
  EXPECT_EQ(sprite(Boy), boy);
  EXPECT_EQ(sprite(Girl), girl);
  EXPECT_EQ(anchored(petal(7)).x, last.x);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level196Test, TheHairPetalMakesBothLaughAndWinsOnce) {
  auto leaf = sound("leaf", 0.3), girlLaugh = sound("girlLaugh", 0.3);
  level().leafSound.name = "leaf";
  level().girlLaughSound.name = "girlLaugh";
  pluck(8);
  game.advance(1.1);
  const engine::Vec2 start = anchored(Hair);
  swipe(Hair);
  const double swiped = game.ctx().time().time;
  EXPECT_EQ(playing(leaf), 1);
  EXPECT_EQ(playing(girlLaugh), 1);
  EXPECT_FALSE(component<SwipeableItem>(Hair).enabled());
  EXPECT_EQ(sprite(Boy), "emoji:😄");
  EXPECT_EQ(sprite(Girl), "emoji:😊");
  game.advance(1.05);
  EXPECT_NEAR(anchored(Hair).x - start.x, 141.42f, 0.05f);
  EXPECT_NEAR(anchored(Hair).y - start.y, 141.42f, 0.05f);
  EXPECT_NEAR(alpha(Hair), 0, 1e-4f);
  // A second swipe of the hair petal, or of the daisy, changes nothing.
  swipe(Hair);
  swipe(Daisy);
  while (correct().empty() && game.ctx().time().time - swiped < 3) game.frames(1);
  EXPECT_NEAR(game.ctx().time().time - swiped, 1.5, 0.3);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

}  // namespace level196_test
