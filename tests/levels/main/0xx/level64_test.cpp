// Level64 through its scene: the blue car wins the race only with the
// nitro dragged onto it before GO; without, it comes in last and the race
// is set up again, the nitro still there to use.
#include <gtest/gtest.h>

#include "core/components/draggable_item.h"
#include "engine/physics/collider_2d.h"
#include "levels/main/0xx/level64.h"
#include "levels/drag_fixture.h"

namespace level64_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Go = "Canvas/Level/Go";
const std::string Yellow = "Canvas/Level/Yellow";
const std::string Red = "Canvas/Level/Red";
const std::string Blue = "Canvas/Level/Blue";
const std::string Nitro = "Canvas/Level/Nitro";

class Level64Test : public DragTest {
 protected:
  void applyNitro() {
    drag(Nitro, Blue);
    game.frames(2);
  }
  bool blueCollider() { return component<engine::Collider2D>(Blue).enabled(); }
  // Waits out the live wrong effect.
  void untilWrongGone() {
    for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
    ASSERT_TRUE(wrong().empty());
    game.frames(1);
  }
};

struct RaceCase {
  const char* name;
  int lostRacesFirst;  // races run without the nitro before it is used
};

class Level64Race : public Level64Test, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(Level64Race, WonWithTheNitroAfterAnyNumberOfLostRaces) {
  open("Joe164");
  auto& level = component<Level64>(Level);
  for (int race = 0; race < GetParam().lostRacesFirst; ++race) {
    tap(Go);
    EXPECT_FALSE(interactable(Go));
    EXPECT_FALSE(blueCollider());
    game.advance(2.05);
    // The others are in at 2 s, the blue car still on its way.
    EXPECT_NEAR(anchored(Yellow).x, Level64::kOthersEndX, 0.5f);
    EXPECT_NEAR(anchored(Red).x, Level64::kOthersEndX, 0.5f);
    EXPECT_LT(anchored(Blue).x, Level64::kBlueEndX - 20);
    EXPECT_TRUE(wrong().empty());
    game.advance(1);
    ASSERT_EQ(wrong().size(), 1u);
    EXPECT_TRUE(correct().empty());
    expectAt(wrong()[0]->gameObject(), object(Blue), object(Level));
    untilWrongGone();
    EXPECT_NEAR(anchored(Yellow).x, Level64::kOthersStartX, 0.01f);
    EXPECT_NEAR(anchored(Red).x, Level64::kOthersStartX, 0.01f);
    EXPECT_NEAR(anchored(Blue).x, Level64::kBlueStartX, 0.01f);
    EXPECT_TRUE(blueCollider());
    EXPECT_TRUE(interactable(Go));
    EXPECT_TRUE(object(Nitro).activeSelf());
    EXPECT_EQ(passes(), 0);
  }
  applyNitro();
  EXPECT_TRUE(level.nitroed);
  EXPECT_FALSE(object(Nitro).activeSelf());
  // Three pulses, back at the start scale.
  game.advance(0.5);
  EXPECT_GT(object(Blue).transform().localScale().x, 1.05f);
  game.advance(1);
  EXPECT_NEAR(object(Blue).transform().localScale().x, 1, 0.01f);
  tap(Go);
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  EXPECT_NEAR(anchored(Blue).x, Level64::kBlueEndX, 0.5f);
  expectAt(correct()[0]->gameObject(), object(Blue), object(Level));
  // GO after the win does nothing.
  tap(Go);
  game.advance(0.5);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Races, Level64Race,
                         ::testing::Values(RaceCase{"NitroFirst", 0}, RaceCase{"AfterOneLoss", 1},
                                           RaceCase{"AfterTwoLosses", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level64Test, TheNitroCannotReachTheBlueCarDuringTheRace) {
  open("Joe164");
  auto& level = component<Level64>(Level);
  tap(Go);
  game.advance(0.3);
  drag(Nitro, Blue);
  game.frames(2);
  EXPECT_FALSE(level.nitroed);
  EXPECT_TRUE(object(Nitro).activeSelf());
  game.advance(3);
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level64Test, DraggingTheNitroDrawsItAboveTheCars) {
  open("Joe164");
  press(Nitro);
  auto& nitro = object(Nitro);
  EXPECT_EQ(nitro.transform().siblingIndex(), static_cast<int>(object(Level).transform().childCount()) - 1);
  release();
}

}  // namespace level64_test
