// Level43 through its scene: a shake breaks the egg and uncovers the button.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level43.h"
#include "levels/drag_fixture.h"

namespace level43_test {

using level_test::DragTest;
using level_test::ShakeCase;

const std::string L = "Canvas/Level/";

class Level43Test : public DragTest {
 protected:
  using DragTest::DragTest;
  bool broken() { return sprite(L + "Egg") == "egg_broken"; }
};

// A slow tilt, a light shake and a shake of 3 g or more against the slow
// average (the level's default threshold).
class Level43Shake : public Level43Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level43Shake, BreaksTheEggOnlyForAShakeOfThreeG) {
  const ShakeCase& c = GetParam();
  open("Emily143");
  playShake(c);
  EXPECT_EQ(broken(), c.fires);
  EXPECT_EQ(object(L + "Btn").activeSelf(), c.fires);
  EXPECT_EQ(component<Level43>("Canvas/Level").shaked, c.fires);
}

INSTANTIATE_TEST_SUITE_P(Readings, Level43Shake, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level43Test, Level43TheButtonWaitsHiddenInTheEggUntilTheShake) {
  open("Emily143");
  EXPECT_FALSE(object(L + "Btn").activeSelf());
  EXPECT_EQ(sprite(L + "Egg"), "emoji:🥚");
  // Tapping the egg where the button hides does nothing.
  tap(L + "Egg");
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(object(L + "Btn").activeSelf());
}

TEST_F(Level43Test, Level43TheShakeCracksTheEggWithItsSoundAndTheUncoveredButtonWinsOnce) {
  open("Emily143");
  auto crack = sound("crack", 0.5);
  component<engine::AudioSource>("Canvas/Level").setClip(crack);
  game.input().shake(0.25f);
  EXPECT_TRUE(broken());
  EXPECT_EQ(playing(crack), 1);
  ASSERT_TRUE(object(L + "Btn").activeSelf());
  // The button is not pressed by the shake itself.
  game.advance(1);
  EXPECT_TRUE(correct().empty());

  tap(L + "Btn");
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Btn"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(L + "Btn"));
  // A second tap and a second shake change nothing.
  tap(L + "Btn");
  game.input().shake(0.25f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(broken());
  expectPassesOnce();
}

}  // namespace level43_test
