// Level80 through its scene: the can held on the lit stove for 2 s sends
// the mouse into the cat's mouth; pulling it away starts the heat over.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level80.h"
#include "levels/drag_fixture.h"

namespace level80_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Can = L + "Can", Zone = L + "Stove/HotZone", Switch = L + "Switch", Cat = L + "Cat";

class Level80Test : public DragTest {
 protected:
  void SetUp() override { open("Joe180"); }
  Level80& level() { return component<Level80>("Canvas/Level"); }
  // The can taken onto the stove and held there.
  void canOnStove() {
    lastPoint_ = at(Can);
    press(Can);
    moveTo(at(Zone), 0.2f);
  }
  // The can taken off the stove, still held.
  void canOff() { moveTo(at(L + "Switch") + engine::Vec2{-500, 0}, 0.2f); }
};

TEST_F(Level80Test, TheCanHeldOnTheLitStoveFeedsTheCatAndWinsOnce) {
  tap(Switch);
  EXPECT_FALSE(interactable(Switch));
  EXPECT_EQ(sprite(L + "Stove"), "stove_on");
  canOnStove();
  while (level().curBurnDur < 0.95f) game.frames(1);
  EXPECT_EQ(sprite(Can), "can_cold");
  game.advance(0.1f);
  EXPECT_EQ(sprite(Can), "can_hot");  // from half the heating time on
  while (!level().over && level().curBurnDur < 1.95f) game.frames(1);
  EXPECT_FALSE(level().over);
  game.advance(0.1f);
  EXPECT_TRUE(level().over);
  EXPECT_EQ(sprite(Can), "can_cold");
  EXPECT_TRUE(object(L + "Can/Mouse").activeSelf());
  EXPECT_FALSE(component<DraggableItem>(Can).enabled());
  EXPECT_FALSE(component<DraggableItem>(Cat).enabled());
  release();
  game.advance(1.1f);
  EXPECT_EQ(sprite(Cat), "emoji:😺");
  engine::Vec3 m = object(L + "Can/Mouse").transform().position(), mouth = object(Cat + "/Mouth").transform().position();
  EXPECT_NEAR(m.x, mouth.x, 1);
  EXPECT_NEAR(m.y, mouth.y, 1);
  EXPECT_TRUE(correct().empty());
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The can no longer moves and nothing more comes.
  engine::Vec2 left = at(Can);
  drag(Can, Switch);
  EXPECT_LT(engine::Vec2::distance(at(Can), left), 1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level80Test, PulledAwayAt1Point9TheHeatStartsOverFromNothing) {
  tap(Switch);
  canOnStove();
  while (level().curBurnDur < 1.9f) game.frames(1);
  EXPECT_EQ(sprite(Can), "can_hot");
  canOff();
  EXPECT_EQ(level().curBurnDur, 0);
  EXPECT_FALSE(level().triggerStaying);
  EXPECT_EQ(sprite(Can), "can_cold");
  moveTo(at(Zone), 0.2f);
  ASSERT_TRUE(level().triggerStaying);
  game.advance(1.6f);
  EXPECT_FALSE(level().over);
  EXPECT_EQ(sprite(Can), "can_hot");
  game.advance(0.5f);
  EXPECT_TRUE(level().over);
  release();
}

TEST_F(Level80Test, AnUnlitStoveNeverHeats) {
  canOnStove();
  game.advance(3);
  EXPECT_EQ(level().curBurnDur, 0);
  EXPECT_EQ(sprite(Can), "can_cold");
  release();
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level80Test, TheCatMeowsAtOnceAndEveryThreeSecondsUntilFed) {
  auto meow = sound("meow", 0.5);
  // The first meow came with the scene, before the clip was in place.
  component<engine::AudioSource>(Cat).setClip(meow);
  game.advance(3.1f);
  EXPECT_EQ(playing(meow), 1);
  game.advance(0.6f);
  EXPECT_EQ(playing(meow), 0);
  tap(Switch);
  canOnStove();
  game.advance(2.2f);
  release();
  EXPECT_TRUE(level().over);
  EXPECT_EQ(playing(meow), 0);
  game.advance(6);
  EXPECT_EQ(playing(meow), 0);
}

}  // namespace level80_test
