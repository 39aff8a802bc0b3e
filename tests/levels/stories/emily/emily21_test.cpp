// Emily21 through its scene: milk from the cow poured in with the bucket, the
// chicken's egg broken into the bowl, a spoon of flour and the three apples
// the phone shakes off the tree make the cake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"

namespace {

using level_test::DragTest;

// Plays the recipe as a chain of drags and a simulated shake, then judges it by which scene
// objects are active. Each Add value is one step that add() carries out, and it lets enough game
// time pass for the step to finish before the next begins. The order tests run whole recipes
// through add(), while the others call shake(), fill() and pour() or drag directly to look at one
// step midway. Apples need a Shake before them, and a pour needs a filled bucket.
const std::string Level = "Canvas/Level";
const std::string Bowl = Level + "/bowlTrig", Cow = Level + "/cowTrig", Bucket = Level + "/Bucket";
const std::string Chicken = Level + "/Chicken", Egg = Chicken + "/Egg", Spoon = Level + "/Spoon";
const std::string Cake = Level + "/Cake", Face = Level + "/Emily";
std::string apple(int i) { return Level + "/Apple" + std::to_string(i + 1); }

enum class Add { Shake, Apples, Milk, EggIn, Flour };

class Emily21Test : public DragTest {
 protected:
  void SetUp() override { open("Emily21"); }
  // The wait covers the fall: straight afterwards the tests drag the apples or expect them at
  // their resting height.
  void shake() {
    game.input().shake(0.25f, 4);
    game.frames(1);
    game.advance(1.1f);
  }
  void fill() {
    drag(Bucket, Cow);
    game.advance(0.6f);
  }
  // The bucket is inactive while it pours and is back within these 1.6 seconds, so the next step
  // can pick it up again.
  void pour() {
    drag(Bucket, Bowl);
    game.advance(1.6f);
  }
  void add(Add a) {
    switch (a) {
      case Add::Shake: shake(); break;
      case Add::Apples:
        for (int i = 0; i < 3; ++i) {
          drag(apple(i), Bowl);
          game.advance(0.6f);
        }
        break;
      case Add::Milk:
        fill();
        pour();
        break;
      case Add::EggIn:
        // The egg switching off is the sign that the chicken reached the bowl. A failed assertion
        // here leaves add() only, and the calling test carries on.
        ASSERT_TRUE(slideUntil(Chicken, Bowl, [&] { return !object(Egg).activeSelf(); }));
        game.advance(0.8f);
        break;
      case Add::Flour:
        drag(Spoon, Bowl);
        game.advance(0.6f);
        break;
    }
  }
  bool in(const std::string& name) { return object(Level + "/" + name).activeSelf(); }
};

class Emily21Orders : public Emily21Test, public ::testing::WithParamInterface<std::vector<Add>> {};

TEST_P(Emily21Orders, AllFiveInTheBowlMakeTheCakeOnce) {
  const std::vector<Add> order = GetParam();
  // The last step is held back so that the cake can be seen missing just before it.
  for (size_t i = 0; i + 1 < order.size(); ++i) add(order[i]);
  EXPECT_FALSE(in("Cake"));
  EXPECT_EQ(sprite(Face), "emoji:🙂");
  add(order.back());
  ASSERT_TRUE(in("Cake"));
  EXPECT_EQ(sprite(Face), "emoji:😄");
  for (const char* gone : {"Bowl", "MilkIn", "EggIn", "FlourIn"}) EXPECT_FALSE(in(gone)) << gone;
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 2.5));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // More milk after the cake brings no second cake.
  add(Add::Milk);
  EXPECT_TRUE(in("MilkIn"));
  expectPassesOnce();
}

// Shake stands before Apples in each order, as the apples can't be dragged until then. The names
// go by index, so a reordered list needs its names reordered too.
INSTANTIATE_TEST_SUITE_P(
    AnyOrder, Emily21Orders,
    ::testing::Values(std::vector<Add>{Add::Shake, Add::Apples, Add::Milk, Add::EggIn, Add::Flour},
                      std::vector<Add>{Add::Milk, Add::EggIn, Add::Flour, Add::Shake, Add::Apples},
                      std::vector<Add>{Add::Flour, Add::Shake, Add::Apples, Add::EggIn, Add::Milk}),
    [](const auto& p) { return std::string(p.index == 0 ? "ApplesFirst" : p.index == 1 ? "ApplesLast" : "MilkLast"); });

// The cake waits for the last ingredient: no flour, no cake.
TEST_F(Emily21Test, WithoutTheFlourNoCake) {
  for (Add a : {Add::Shake, Add::Apples, Add::Milk, Add::EggIn}) add(a);
  game.advance(3);
  EXPECT_FALSE(in("Cake"));
  EXPECT_TRUE(correct().empty());
}

TEST_F(Emily21Test, TheApplesFallOnceAndOnlyAfterTheShake) {
  const engine::Vec3 onTree = world(apple(0));
  drag(apple(0), Bowl);
  game.advance(0.6f);
  EXPECT_NEAR(world(apple(0)).y, onTree.y, 0.01f) << "not before the shake";
  EXPECT_FALSE(dragEnabled(apple(0)));
  shake();
  // The resting height is 380 - 558 = -178; checking it again after the second shake would reveal
  // a further fall.
  EXPECT_NEAR(anchored(apple(0)).y, 380 - 558, 0.5f);
  const engine::Transform& level = object(Level).transform();
  // The last child is drawn on top. Comparing five letters accepts whichever of the three apples
  // it is.
  EXPECT_EQ(level.child(level.childCount() - 1)->gameObject().name().substr(0, 5), "Apple");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(dragEnabled(apple(i))) << i;
  shake();
  EXPECT_NEAR(anchored(apple(0)).y, 380 - 558, 0.5f) << "a second shake drops nothing";
}

TEST_F(Emily21Test, TheBucketPoursOnlyWhenFullAndFillsOnce) {
  const engine::Vec2 home = anchored(Bucket);
  drag(Bucket, Bowl);
  game.frames(2);
  EXPECT_FALSE(in("Pouring")) << "an empty bucket pours nothing";
  fill();
  EXPECT_EQ(sprite(Bucket), "emoji:🥛");
  // Off the cow and back while full: no second filling.
  drag(Bucket, Level + "/Emily");
  drag(Bucket, Cow);
  game.frames(3);
  // A scale still at 1 a few frames after the drop shows that no second filling has begun.
  EXPECT_NEAR(object(Bucket).transform().localScale().x, 1, 1e-3f);
  drag(Bucket, Bowl);
  game.frames(1);
  EXPECT_TRUE(in("Pouring"));
  EXPECT_FALSE(in("Bucket"));
  // One frame into the pour the hidden bucket is already home and empty, before the wait that
  // brings it back into view.
  EXPECT_NEAR(anchored(Bucket).x, home.x, 0.01f);
  EXPECT_EQ(sprite(Bucket), "emoji:🪣");
  game.advance(1.6f);
  EXPECT_FALSE(in("Pouring"));
  EXPECT_TRUE(in("Bucket"));
  EXPECT_TRUE(dragEnabled(Bucket));
  EXPECT_TRUE(in("MilkIn"));
}

TEST_F(Emily21Test, TheChickenLetGoAnywhereIsBackWithItsEgg) {
  // The egg is the chicken's child, so its anchored position is relative to the hen and both have
  // to be compared.
  const engine::Vec2 hen = anchored(Chicken), egg = anchored(Egg);
  drag(Chicken, Level + "/Tree");
  EXPECT_NEAR(anchored(Chicken).x, hen.x, 0.01f);
  EXPECT_NEAR(anchored(Chicken).y, hen.y, 0.01f);
  EXPECT_NEAR(anchored(Egg).x, egg.x, 0.01f);
  EXPECT_NEAR(anchored(Egg).y, egg.y, 0.01f);
  EXPECT_TRUE(object(Egg).activeSelf());
  add(Add::EggIn);
  EXPECT_TRUE(in("EggIn"));
  EXPECT_FALSE(in("EggBroken"));
  EXPECT_NEAR(anchored(Chicken).x, hen.x, 0.01f);
}

}  // namespace
