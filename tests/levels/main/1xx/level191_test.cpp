// Level191 through its scene: the cat reaches the fish only while the dog
// looks away; dragging it inside the watched half makes the dog run at it,
// then the wrong effect and a reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "levels/main/1xx/level191.h"
#include "levels/drag_fixture.h"

namespace level191_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Dog = L + "Dog";
const std::string Cat = L + "Cat";
const std::string Fish = L + "fish";
const std::string Bush = L + "Bush";

class Level191Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness291"); }
  Level191& level() { return component<Level191>("Canvas/Level"); }
  void turnDog() {
    fingerDown(1, Dog);
    fingerUp(1);
  }
  // The cat to the bush while the dog looks left, and the dog turned back.
  void catToTheBush() {
    turnDog();
    drag(Cat, Bush);
    turnDog();
  }
  void expectReady() {
    EXPECT_NEAR(anchored(Dog).x, 0, 0.01f);
    EXPECT_NEAR(anchored(Dog).y, 380, 0.01f);
    EXPECT_NEAR(anchored(Cat).x, 335, 0.01f);
    EXPECT_NEAR(anchored(Cat).y, -560, 0.01f);
    EXPECT_TRUE(level().lookingRight);
    EXPECT_EQ(sprite(Dog), "dog_right");
    EXPECT_TRUE(dragEnabled(Cat));
    EXPECT_FALSE(level().over);
  }
};

TEST_F(Level191Test, TheCatEatsTheFishWhileTheDogLooksAway) {
  turnDog();
  EXPECT_FALSE(level().lookingRight);
  EXPECT_EQ(sprite(Dog), "emoji:🐩");
  drag(Cat, Bush);
  EXPECT_EQ(level().catZone, 1);
  turnDog();
  EXPECT_EQ(sprite(Dog), "dog_right");
  ASSERT_TRUE(slideUntil(Cat, Fish, [&] { return level().over; }));
  EXPECT_FALSE(dragEnabled(Cat));
  game.advance(0.45);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The fish went into the cat's mouth; the dog never ran.
  EXPECT_NEAR(object(Fish).transform().localScale().x, 0, 0.01f);
  const engine::Vec3 mouth = object(Cat + "/Mouth").transform().position();
  EXPECT_NEAR(object(Fish).transform().position().x, mouth.x, 0.5f);
  EXPECT_NEAR(object(Fish).transform().position().y, mouth.y, 0.5f);
  EXPECT_NEAR(anchored(Dog).y, 380, 0.01f);
  // Neither dragging the cat nor turning the dog adds anything.
  drag(Cat, Bush);
  turnDog();
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// Ways of being seen; each ends with the dog at the cat, the wrong effect
// at the level, and the level set up again.
class Level191Caught;
struct CaughtCase {
  const char* name;
  void (*play)(Level191Caught&);  // leaves finger 0 down and the dog just set off
};

class Level191Caught : public Level191Test, public ::testing::WithParamInterface<CaughtCase> {
 public:
  using Level191Test::at;
  using Level191Test::catToTheBush;
  using Level191Test::press;
  using Level191Test::turnDog;
  // The held finger towards to until the dog sets off (at most 1.5 s).
  void heldTo(engine::Vec2 to) {
    const engine::Vec2 from = lastPoint_;
    for (int i = 1; i <= 90 && !level().over; ++i) {
      lastPoint_ = from + (to - from) * (static_cast<float>(i) / 90);
      fingerMove(0, lastPoint_);
    }
  }
  void pressCat() {
    lastPoint_ = at(Cat);
    press(Cat);
  }
};

TEST_P(Level191Caught, TheDogRunsAtTheCatThenTheLevelResets) {
  GetParam().play(*this);
  ASSERT_TRUE(level().over);
  EXPECT_FALSE(dragEnabled(Cat));
  const engine::Vec2 caught = object(Cat).transform().position().xy();
  auto shown = playSteps({up(0), wait(0.55f)}, 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(object(Dog).transform().position().x, caught.x, 0.5f);
  EXPECT_NEAR(object(Dog).transform().position().y, caught.y, 0.5f);
  expectShownAt(shown[0], object("Canvas/Level"), object("Canvas/Level"));
  game.advance(1.2);
  EXPECT_TRUE(wrong().empty());
  expectReady();
  EXPECT_TRUE(correct().empty());
  // The cat back home sits in the watched half: dragging it at once is seen.
  press(Cat);
  game.frames(1);
  EXPECT_TRUE(level().over);
}

const CaughtCase kCaught[] = {
    // The dog looks right at the start, at the cat's half.
    {"DraggedBeforeTurningTheDog", [](Level191Caught& c) { c.pressCat(); }},
    // Looking left, the dog sees the cat come into the fish's half.
    {"StraightToTheFishWhileTheDogLooksLeft",
     [](Level191Caught& c) {
       c.turnDog();
       c.pressCat();
       c.heldTo(c.at(Fish));
     }},
    // Held in the right half, the dog turned back onto it with a second finger.
    {"TurnedOntoTheHeldCat",
     [](Level191Caught& c) {
       c.turnDog();
       c.pressCat();
       c.heldTo(c.at(Cat) + engine::Vec2{0, 100});
       c.turnDog();
     }},
    // Rested by the bush, the cat is taken back into the half the dog watches.
    {"BackIntoTheWatchedHalf",
     [](Level191Caught& c) {
       c.catToTheBush();
       c.pressCat();
       c.heldTo(c.at(L + "zone2"));
     }},
};
INSTANTIATE_TEST_SUITE_P(Seen, Level191Caught, ::testing::ValuesIn(kCaught),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level191Test, ACatThatRestsOrWaitsByTheBushIsNotSeen) {
  // Resting in the watched half is not moving.
  game.advance(1.5);
  EXPECT_FALSE(level().over);
  catToTheBush();
  EXPECT_EQ(level().catZone, 1);
  // Held by the bush while the dog turns both ways.
  press(Cat);
  moveTo(at(Bush) + engine::Vec2{0, 60}, 0.3f);
  turnDog();
  turnDog();
  game.advance(0.5);
  release();
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(wrong().empty());
  EXPECT_NEAR(anchored(Dog).y, 380, 0.01f);
}

TEST_F(Level191Test, ACatchInTheLeftHalfStillLeavesTheCatWatchedAtHome) {
  turnDog();
  drag(Cat, at(Fish) + engine::Vec2{150, 200});
  ASSERT_TRUE(level().over);
  game.advance(2);
  expectReady();
  EXPECT_EQ(level().catZone, 2);
}

}  // namespace level191_test
