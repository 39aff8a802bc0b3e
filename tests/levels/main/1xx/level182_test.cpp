// Level182 through its scene: swiping the star turns it into a shooting
// star and the sad horse fades into a happy one; the wizard's animation and
// the branch that drifts back change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/swipeable_item.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level182.h"
#include "levels/drag_fixture.h"

namespace level182_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Star = L + "Star", Branch = L + "Branch", Wizard = L + "Wizard";

class Level182Test : public DragTest {
 protected:
  void SetUp() override { open("Prison282"); }
  Level182& level() { return component<Level182>(Level); }
  // Finger 0 pressed on item and slid by d pixels (y up); held until release().
  void swipe(const std::string& item, engine::Vec2 d) {
    lastPoint_ = at(item);
    press(item);
    moveTo({lastPoint_.x + d.x, lastPoint_.y + d.y}, 0.2f);
  }
  float alpha(const std::string& path) { return component<engine::Image>(path).alpha(); }
  engine::Animator& wizard() { return component<engine::Animator>(Wizard); }
};

// Any direction wins once the stroke is long enough.
struct SwipeCase {
  const char* name;
  engine::Vec2 d;
};

class Level182Swipe : public Level182Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Level182Swipe, TheShootingStarCheersTheHorseUpAndWinsOnce) {
  swipe(Star, GetParam().d);
  release();
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(object(Star).activeSelf());
  EXPECT_TRUE(object(L + "ShootingStar").activeSelf());
  // The faces cross-fade over half a second, evenly.
  const float sad = alpha(L + "Horse/Sad");
  EXPECT_GT(sad, 0.3f);
  EXPECT_LT(sad, 1);
  game.advance(0.1);
  EXPECT_NEAR(alpha(L + "Horse/Sad"), sad - 0.2f, 0.02f);
  EXPECT_NEAR(alpha(L + "Horse/Happy"), 1 - alpha(L + "Horse/Sad"), 0.01f);
  game.advance(0.45);
  EXPECT_FLOAT_EQ(alpha(L + "Horse/Sad"), 0);
  EXPECT_FLOAT_EQ(alpha(L + "Horse/Happy"), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // A second swipe (the star is gone; its event raised by hand) adds nothing.
  component<SwipeableItem>(Star).onSwiped.invoke();
  game.frames(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Directions, Level182Swipe,
                         ::testing::Values(SwipeCase{"Left", {-200, 0}}, SwipeCase{"Down", {0, -200}},
                                           SwipeCase{"UpRight", {150, 150}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level182Test, ATapOrAShortStrokeOnTheStarChangesNothing) {
  tap(Star);
  swipe(Star, {-60, 0});
  release();
  game.advance(2);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(object(Star).activeSelf());
  EXPECT_FLOAT_EQ(alpha(L + "Horse/Sad"), 1);
  EXPECT_FLOAT_EQ(alpha(L + "Horse/Happy"), 0);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level182Test, TheBranchDriftsBackInASecondAndAGrabStopsTheDrift) {
  const engine::Vec2 home = at(Branch);
  drag(Branch, engine::Vec2{540, 700});
  const engine::Vec2 dropped = at(Branch);
  ASSERT_GT(engine::Vec2::distance(dropped, home), 300);
  game.advance(0.4);
  const engine::Vec2 mid = at(Branch);
  EXPECT_GT(engine::Vec2::distance(mid, home), 20);
  EXPECT_LT(engine::Vec2::distance(mid, home), engine::Vec2::distance(dropped, home) - 20);
  // Grabbed on the way, it stays under the still finger.
  lastPoint_ = mid;
  game.input().touchDown(0, mid);
  game.frames(1);
  const engine::Vec2 held = at(Branch);
  game.advance(0.8);
  EXPECT_LT(engine::Vec2::distance(at(Branch), held), 0.5f);
  release();
  game.advance(1.05);
  EXPECT_LT(engine::Vec2::distance(at(Branch), home), 0.5f);
  EXPECT_LT(engine::Vec2::distance(level().dalPos, object(Branch).transform().position().xy()), 0.5f);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level182Test, TheWizardPlaysOnceAPressAndAPressDuringItDoesNothing) {
  auto wand = sound("wizard", 0.3);
  level().wizSound = {"wizard"};
  EXPECT_FALSE(wizard().isInState("anim"));
  tap(Wizard);
  EXPECT_TRUE(wizard().isInState("anim"));
  EXPECT_EQ(playing(wand), 1);
  game.advance(0.2);
  const double into = wizard().stateTime();
  tap(Wizard);
  // Not started again, and no second sound.
  EXPECT_GT(wizard().stateTime(), into);
  EXPECT_EQ(playing(wand), 1);
  game.advance(0.8);
  EXPECT_EQ(playing(wand), 0);
  // Once it has run out a press plays it again.
  tap(Wizard);
  EXPECT_TRUE(wizard().isInState("anim"));
  EXPECT_LT(wizard().stateTime(), 0.1);
  EXPECT_EQ(playing(wand), 1);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
}

}  // namespace level182_test
