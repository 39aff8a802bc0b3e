// Level183 through its scene: four invisible buttons over the hidden
// carrots; each found one keeps a tick for good and the last one wins. The
// snake dragged into the horse only startles it, once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level183.h"
#include "levels/drag_fixture.h"

namespace level183_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Snake = L + "Snake", Horse = L + "Horse";

std::string place(int i) { return L + "Places/Place" + std::to_string(i); }

class Level183Test : public DragTest {
 protected:
  void SetUp() override { open("Prison283"); }
  Level183& level() { return component<Level183>(Level); }
  // The ticks standing on a place.
  std::vector<AutoDestroySelf*> ticks(int i) {
    std::vector<AutoDestroySelf*> out;
    for (AutoDestroySelf* e : correct())
      if (e->gameObject().parent() == &object(place(i))) out.push_back(e);
    return out;
  }
  // The snake slid into the horse until it shies, finger held meanwhile.
  bool startle() {
    return slideUntil(Snake, Horse, [&] { return component<engine::Animator>(Horse).isInState("anim"); });
  }
};

class Level183Order : public Level183Test, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(Level183Order, EachPlaceKeepsItsTickAndTheLastOneWinsOnce) {
  const std::vector<int>& order = GetParam();
  for (std::size_t n = 0; n < order.size(); ++n) {
    const int i = order[n];
    tap(place(i));
    EXPECT_EQ(level().count, static_cast<int>(n) + 1);
    EXPECT_FALSE(component<ButtonExtended>(place(i)).interactable) << i;
    EXPECT_FALSE(component<engine::Image>(place(i)).raycastTarget()) << i;
    ASSERT_EQ(ticks(i).size(), 1u) << i;
    expectAt(ticks(i)[0]->gameObject(), object(place(i)), object(place(i)));
    EXPECT_EQ(ticks(i)[0]->transform().localScale(), (engine::Vec3{1, 1, 1}));
    if (n + 1 < order.size()) {
      // Not yet: the ticks outlast an effect's usual time and nothing passes.
      game.advance(3.5);
      EXPECT_EQ(ticks(i).size(), 1u) << i;
      EXPECT_EQ(correct().size(), n + 1);
      EXPECT_EQ(passes(), 0);
    }
  }
  // The win: one more effect, inside the level object.
  ASSERT_EQ(correct().size(), order.size() + 1);
  AutoDestroySelf* win = nullptr;
  for (AutoDestroySelf* e : correct())
    if (e->gameObject().parent() == &object(Level)) win = e;
  ASSERT_NE(win, nullptr);
  expectAt(win->gameObject(), object(Level), object(Level));
  // A found place tapped again adds nothing.
  tap(place(order.front()));
  EXPECT_EQ(level().count, 4);
  EXPECT_EQ(correct().size(), order.size() + 1);
  game.advance(2.5);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ticks(i).size(), 1u) << i;
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orders, Level183Order,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4}, std::vector<int>{4, 3, 2, 1},
                                           std::vector<int>{2, 4, 1, 3}));

TEST_F(Level183Test, APlaceCountsOnceHoweverOftenItIsTapped) {
  tap(place(2));
  tap(place(2));
  game.input().touchDown(0, at(place(2)));
  game.input().touchDown(1, at(place(2)));
  game.frames(1);
  game.input().touchUp(0);
  game.input().touchUp(1);
  game.frames(1);
  EXPECT_EQ(level().count, 1);
  EXPECT_EQ(ticks(2).size(), 1u);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level183Test, TheSnakeStartlesTheHorseOnceAndWinsNothing) {
  auto neigh = sound("horse_neigh", 2);
  level().atSound = {"horse_neigh"};
  ASSERT_TRUE(startle());
  EXPECT_EQ(playing(neigh), 1);
  EXPECT_FALSE(component<TriggerEmitter>(Snake).enabled());
  game.advance(0.3);
  const double into = component<engine::Animator>(Horse).stateTime();
  // Out and in again: nothing more.
  drag(Snake, engine::Vec2{900, 1500});
  drag(Snake, Horse);
  EXPECT_GT(component<engine::Animator>(Horse).stateTime(), into);
  EXPECT_EQ(playing(neigh), 1);
  EXPECT_EQ(level().count, 0);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
  // The places still count after it.
  for (int i = 1; i <= 4; ++i) tap(place(i));
  expectPassesOnce();
}

}  // namespace level183_test
