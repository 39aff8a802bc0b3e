// Level205 through its scene: the small cat falls short of the far roof;
// fed (any food dragged onto it) it grows big and jumps across.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/2xx/level205.h"
#include "levels/drag_fixture.h"

namespace level205_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cat = L + "Cat";

class Level205Test : public DragTest {
 protected:
  Level205_cat& cat() { return component<Level205_cat>(Cat); }
  engine::Animator& animator() { return component<engine::Animator>(Cat); }
  bool catCollider() { return component<engine::BoxCollider2D>(Cat).enabled(); }
  void feed(const std::string& food) {
    drag(L + food, Cat);
    game.advance(0.6f);
  }
  // A jump of the small cat: the fall, the wrong effect under the cat's
  // parent, then the cat back and the button on again.
  void fallOnce() {
    tap(L + "Jump");
    game.frames(1);
    EXPECT_TRUE(animator().isInState("anim1"));
    EXPECT_FALSE(interactable(L + "Jump"));
    EXPECT_FALSE(catCollider());
    game.advance(1.3f);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    EXPECT_LT(anchored(Cat).y, -960);
    game.advance(1.4f);
    EXPECT_TRUE(interactable(L + "Jump"));
    EXPECT_TRUE(catCollider());
    EXPECT_NEAR(anchored(Cat).x, -330, 0.5f);
    EXPECT_NEAR(anchored(Cat).y, -250, 0.5f);
    game.advance(0.5f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_TRUE(correct().empty());
  }
};

struct FeedCase {
  const char* name;
  int fallsFirst;
  std::vector<std::string> foods;
};

class Level205Jumps : public Level205Test, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(Level205Jumps, OnlyAFedCatReachesTheFarRoof) {
  const FeedCase& c = GetParam();
  open("Fitness305");
  for (int i = 0; i < c.fallsFirst; ++i) fallOnce();
  EXPECT_FALSE(cat().big);
  for (const std::string& food : c.foods) {
    feed(food);
    EXPECT_FALSE(object(L + food).activeSelf()) << food << " is eaten";
    EXPECT_TRUE(cat().big);
    EXPECT_NEAR(object(Cat).transform().localScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(object(Cat).transform().localScale().y, 1.5f, 0.01f);
  }
  if (c.foods.empty()) {
    fallOnce();
    EXPECT_EQ(passes(), 0);
    return;
  }
  tap(L + "Jump");
  game.frames(1);
  EXPECT_TRUE(animator().isInState("anim2"));
  EXPECT_FALSE(interactable(L + "Jump"));
  game.advance(1.1f);
  EXPECT_TRUE(wrong().empty());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_NEAR(anchored(Cat).x, 330, 0.5f);
  // The button stays off: a second press adds nothing.
  tap(L + "Jump");
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(animator().isInState("anim2"));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Feeds, Level205Jumps,
                         ::testing::Values(FeedCase{"Hungry", 0, {}}, FeedCase{"HungryThreeTimes", 2, {}},
                                           FeedCase{"Fish", 0, {"Fish"}}, FeedCase{"Drumstick", 0, {"Drumstick"}},
                                           FeedCase{"BothFoods", 0, {"Fish", "Drumstick"}},
                                           FeedCase{"FallsThenEats", 2, {"Fish"}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level205Test, FoodDraggedAwayFromTheCatStaysUneatenWhereItWasDropped) {
  open("Fitness305");
  drag(L + "Fish", at(L + "Fish") + engine::Vec2{200, -300});
  game.advance(0.6f);
  EXPECT_TRUE(object(L + "Fish").activeSelf());
  EXPECT_FALSE(cat().big);
  EXPECT_NEAR(object(Cat).transform().localScale().x, 1, 0.001f);
}

TEST_F(Level205Test, TheCatEatsNothingUntilItsJumpIsOver) {
  open("Fitness305");
  tap(L + "Jump");
  game.frames(1);
  double jumped = game.ctx().time().time;
  // The fish laid where the cat sat, while the cat is in the air.
  drag(L + "Fish", engine::Vec2{210, 800});
  game.advance(2.55 - (game.ctx().time().time - jumped));
  EXPECT_NEAR(anchored(Cat).x, -330, 0.5f);
  EXPECT_TRUE(object(L + "Fish").activeSelf());
  EXPECT_FALSE(cat().big);
  // The fall's end switches the cat's collider back on, and the fish under
  // it is eaten.
  game.advance(0.15f);
  EXPECT_FALSE(object(L + "Fish").activeSelf());
  EXPECT_TRUE(cat().big);
}

}  // namespace level205_test
