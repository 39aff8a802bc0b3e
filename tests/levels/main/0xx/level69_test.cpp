// The sad dog that only the bone cheers up, and the pick that digs the mound.
#include <gtest/gtest.h>

#include "levels/main/0xx/level69.h"
#include "levels/drag_fixture.h"

namespace level69_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

struct BoneCase {
  const char* name;
  bool digFirst;     // the pick digs the mound before the bone is given
  const char* miss;  // where the bone goes first, to no effect
};

class Level69Bone : public DragTest, public ::testing::WithParamInterface<BoneCase> {
 protected:
  void dig() {
    drag(L + "Pick", L + "Mound");
    EXPECT_TRUE(object(L + "Hole").activeSelf());
    EXPECT_FALSE(object(L + "Mound").activeSelf());
  }
};

TEST_P(Level69Bone, OnlyTheDogTakesTheBoneAndThePickDigsAnyTime) {
  const BoneCase& c = GetParam();
  open("Joe169");
  if (c.digFirst) dig();
  if (c.miss) {
    drag(L + "Bone", L + c.miss);
    game.advance(1.5);
    EXPECT_TRUE(component<engine::Image>(L + "Bone").enabled());
    EXPECT_TRUE(object(L + "Dog").activeSelf());
    EXPECT_FALSE(object(L + "DogHappy").activeSelf());
    EXPECT_TRUE(object(L + "Kid").activeSelf());
    EXPECT_FALSE(component<Level69_bone>(L + "Bone").over);
    EXPECT_TRUE(correct().empty());
  }
  drag(L + "Bone", L + "Dog");
  EXPECT_FALSE(component<engine::Image>(L + "Bone").enabled());
  EXPECT_FALSE(object(L + "Dog").activeSelf());
  EXPECT_TRUE(object(L + "DogHappy").activeSelf());
  EXPECT_FALSE(object(L + "Kid").activeSelf());
  EXPECT_TRUE(object(L + "KidSmile").activeSelf());
  game.advance(0.6);
  EXPECT_TRUE(correct().empty());
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  if (!c.digFirst) dig();
  // Under the bone's grandparent, where the effect itself says.
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas"));
  // The bone again onto the dog's place: nothing more.
  drag(L + "Bone", engine::Vec2{at(L + "DogHappy")});
  game.advance(1.2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Cases, Level69Bone,
                         ::testing::Values(BoneCase{"Straight", false, nullptr}, BoneCase{"DugFirst", true, nullptr},
                                           BoneCase{"OnTheMound", false, "Mound"},
                                           BoneCase{"OnThePick", false, "Pick"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level69ThePickDigsOnlyTheMound) {
  open("Joe169");
  // Round the mound, onto the dog.
  drag(L + "Pick", engine::Vec2{at(L + "Pick").x, at(L + "Dog").y - 200});
  drag(L + "Pick", L + "Dog");
  game.advance(0.5);
  EXPECT_FALSE(object(L + "Hole").activeSelf());
  EXPECT_TRUE(object(L + "Mound").activeSelf());
  EXPECT_TRUE(object(L + "Dog").activeSelf());
  EXPECT_TRUE(correct().empty());
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

}  // namespace level69_test
