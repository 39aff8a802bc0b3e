// Emily1 through its scene: a corn cob for each chicken and the bone for the
// dog; the third meal wins, each chicken eats once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"

namespace emily1_test {

using level_test::DragTest;

// Feeds animals by dragging pieces across the loaded scene and reads the outcome from the scene's
// own objects. A piece counts as eaten once its TriggerEmitter is disabled, which is what feed()
// slides towards. The parameterised test plays three feeding orders through to the win, while the
// plain tests cover a refused second cob, wrong food and the pick-up sound. SetUp opens the scene
// for each test, so no meal carries over.
const std::string Level = "Canvas/Level";
const std::string Corn1 = Level + "/Corn1", Corn2 = Level + "/Corn2", Bone = Level + "/Bone";
const std::string Chicken1 = Level + "/Chicken1", Chicken2 = Level + "/Chicken2", Dog = Level + "/Dog";

class Emily1Test : public DragTest {
 protected:
  void SetUp() override { open("Emily1"); }
  bool eaten(const std::string& piece) { return !component<TriggerEmitter>(piece).enabled(); }
  // Slides the piece onto the animal until it is eaten; whether it was.
  bool feed(const std::string& piece, const std::string& animal) {
    bool came = slideUntil(piece, animal, [&] { return eaten(piece); });
    game.frames(2);
    return came;
  }
};

struct Meal {
  std::string piece, animal;
};
class Emily1Order : public Emily1Test, public ::testing::WithParamInterface<std::vector<Meal>> {};

TEST_P(Emily1Order, TheThirdMealWinsOnce) {
  const std::vector<Meal>& meals = GetParam();
  for (size_t i = 0; i < meals.size(); ++i) {
    ASSERT_TRUE(feed(meals[i].piece, meals[i].animal)) << meals[i].piece;
    // The last meal skips this block: a two-second wait here would run past the win, which the
    // checks below expect between 1.4 and 1.6 seconds after feeding.
    if (i + 1 < meals.size()) {
      game.advance(2);
      EXPECT_EQ(sprite(Level + "/Emily"), "emoji:👧");
      EXPECT_TRUE(correct().empty());
    }
  }
  // Eaten: on the animal and shrunk away.
  game.advance(0.5f);
  const Meal& last = meals.back();
  EXPECT_NEAR(world(last.piece).x, world(last.animal).x, 1);
  EXPECT_NEAR(world(last.piece).y, world(last.animal).y, 1);
  EXPECT_NEAR(object(last.piece).transform().localScale().x, 0, 0.01f);
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:😄");
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

// The third order swaps the cobs, Corn2 to Chicken2 and Corn1 to Chicken1, so neither cob is tied
// to one chicken.
INSTANTIATE_TEST_SUITE_P(
    AnyOrder, Emily1Order,
    ::testing::Values(std::vector<Meal>{{Corn1, Chicken2}, {Corn2, Chicken1}, {Bone, Dog}},
                      std::vector<Meal>{{Bone, Dog}, {Corn1, Chicken2}, {Corn2, Chicken1}},
                      std::vector<Meal>{{Corn2, Chicken2}, {Bone, Dog}, {Corn1, Chicken1}}));

TEST_F(Emily1Test, AChickenThatHasEatenTakesNoSecondCob) {
  ASSERT_TRUE(feed(Corn1, Chicken2));
  drag(Corn2, Chicken2);
  game.frames(2);
  EXPECT_FALSE(eaten(Corn2));
  EXPECT_TRUE(dragEnabled(Corn2));
  EXPECT_NEAR(world(Corn2).y, world(Chicken2).y, 30) << "a dropped cob stays where it is let go";
  ASSERT_TRUE(feed(Corn2, Chicken1));
  // Three seconds is longer than the 1.6 within which a real win arrives, so a win given too early
  // would show.
  game.advance(3);
  EXPECT_EQ(passes(), 0) << "two meals only";
  ASSERT_TRUE(feed(Bone, Dog));
  expectPassesOnce();
}

TEST_F(Emily1Test, TheWrongFoodIsNotEaten) {
  drag(Bone, Chicken1);
  drag(Corn1, Dog);
  game.frames(2);
  EXPECT_FALSE(eaten(Bone));
  EXPECT_FALSE(eaten(Corn1));
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Emily1Test, OnlyACobsFirstPickUpIsHeard) {
  auto pick = sound("emily_corn_pick", 5);
  press(Corn1);
  EXPECT_EQ(playing(pick), 1);
  release();
  press(Corn1);
  release();
  press(Corn2);
  // The 2 includes the first cob's sound, so that one must still be playing when Corn2 is pressed.
  EXPECT_EQ(playing(pick), 2) << "the second cob's first pick-up sounds, the first cob's second does not";
  release();
  press(Bone);
  release();
  EXPECT_EQ(playing(pick), 2);
}

}  // namespace emily1_test
