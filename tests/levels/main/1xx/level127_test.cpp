// Level127 through its scene: the bread is dragged to the fish; touching a
// fish ends the drag and feeds it, a fish fed twice shows the wrong effect
// at it without any reset, and the fourth fish fed wins at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/draggable_item.h"
#include "engine/animation/animator.h"
#include "levels/main/1xx/level127.h"
#include "levels/drag_fixture.h"

namespace level127_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Food = L + "Food";
const std::string Fish[] = {L + "Fish1", L + "Fish2", L + "Fish3", L + "Fish4"};

class Level127Test : public DragTest {
 protected:
  void SetUp() override { open("Agent227"); }
  Level127& level() { return component<Level127>(Food); }
  // The bread taken through the open middle of the tank to fish i, the
  // finger going on to the fish's centre and lifted there.
  void feed(int i) {
    lastPoint_ = at(Food);
    press(Food);
    moveTo(at(L + "Tank") + engine::Vec2{0, 80}, 0.2f);
    moveTo(at(Fish[i]), 0.3f);
    release();
  }
  int fedCount() {
    int n = 0;
    for (bool f : level().fed) n += f;
    return n;
  }
};

struct Feeding {
  const char* name;
  std::vector<int> fish;  // in the order fed, a fish met again shows the wrong effect
};

class Level127Feed : public Level127Test, public ::testing::WithParamInterface<Feeding> {};

TEST_P(Level127Feed, EveryFishFedWinsAtOnceAFishFedTwiceIsOnlyShown) {
  const Feeding& c = GetParam();
  ASSERT_TRUE(component<engine::Animator>(Food).isInState("anim"));
  for (std::size_t step = 0; step < c.fish.size(); ++step) {
    int i = c.fish[step];
    bool again = level().fed[static_cast<std::size_t>(i)];
    int before = fedCount();
    engine::Vec2 fingerEnd = at(Fish[i]);
    feed(i);
    bool last = step + 1 == c.fish.size();
    // The drag ended at the fish's edge: the bread did not follow the finger.
    if (!last) {
      EXPECT_FALSE(component<DraggableItem>(Food).dragging);
      EXPECT_GT(engine::Vec2::distance(at(Food), fingerEnd), 20);
      EXPECT_TRUE(component<engine::Animator>(Food).isInState("anim"));
    }
    EXPECT_TRUE(level().fed[static_cast<std::size_t>(i)]);
    if (again) {
      ASSERT_EQ(wrong().size(), 1u) << "fish " << i;
      expectAt(wrong()[0]->gameObject(), object(Fish[i]), object(Level));
      EXPECT_EQ(fedCount(), before);
      game.advance(1.5);
      EXPECT_TRUE(wrong().empty());
    } else {
      EXPECT_TRUE(wrong().empty()) << "fish " << i;
    }
    EXPECT_EQ(correct().empty(), !last) << "fish " << i;
  }
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  EXPECT_FALSE(object(Food).activeSelf());
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Level127Feed,
    ::testing::Values(Feeding{"InOrder", {0, 1, 2, 3}}, Feeding{"BackwardsFirstTwiceBetween", {3, 2, 3, 1, 0}},
                      Feeding{"OneFedTwiceRightAway", {1, 1, 0, 2, 3}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level127Test, TheCrumbsFallOnceAndTheAnimatorStops) {
  game.advance(1);
  EXPECT_FALSE(component<engine::Animator>(Food).enabled());
  EXPECT_FALSE(object(Food + "/Crumbs").activeSelf());
  feed(0);
  EXPECT_TRUE(component<engine::Animator>(Food).enabled());
  EXPECT_TRUE(object(Food + "/Crumbs").activeSelf());
  game.advance(1);
  EXPECT_FALSE(component<engine::Animator>(Food).enabled());
}

}  // namespace level127_test
