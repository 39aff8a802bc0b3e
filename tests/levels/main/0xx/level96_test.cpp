// Level96 through its scene: the cows meet, a heart grows, four calves fly
// out of it and are tapped away.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/main/0xx/level96.h"
#include "levels/drag_fixture.h"

namespace level96_test {

using level_test::DragTest;

// Plays the Family196 scene from the meeting of the cows to the last calf. The fixture drags one
// cow towards the other until they meet, and the tests then let time pass in measured steps to
// check the heart, the calves and their sounds. Tapping calves is checked both once they have
// landed and before they are shown.
const std::string L = "Canvas/Level/";

class Level96Test : public DragTest {
 protected:
  // Slides from onto to until the cows have met.
  void meet(const std::string& from, const std::string& to) {
    // Cow1 no longer being draggable is the sign that the cows have met, whichever of them was
    // dragged.
    ASSERT_TRUE(slideUntil(L + from, L + to, [&] { return !dragEnabled(L + "Cow1"); }));
  }
  int calvesShown() {
    int n = 0;
    // activeSelf() adds 1 for a calf that is shown and 0 for one that is not.
    for (int i = 1; i <= 4; ++i) n += object(L + "Calf" + std::to_string(i)).activeSelf();
    return n;
  }
};

TEST_F(Level96Test, TheCowsMeetTheHeartGrowsAndTheCalvesFlyOutOfIt) {
  open("Family196");
  auto moo = sound("moo", 1);
  component<engine::AudioSource>("Canvas/Level").setClip(moo);
  auto calfMoo = sound("calf_moo", 1);
  for (int i = 1; i <= 4; ++i) component<engine::AudioSource>(L + "Calf" + std::to_string(i)).setClip(calfMoo);
  // Read before the cows meet: the calf later flies out of the heart and must land on this very
  // place.
  const engine::Vec3 place = object(L + "Calf3").transform().position();
  EXPECT_EQ(object(L + "Heart").transform().localScale().x, 0);

  meet("Cow1", "Cow2");
  EXPECT_FALSE(dragEnabled(L + "Cow1"));
  EXPECT_FALSE(dragEnabled(L + "Cow2"));
  EXPECT_EQ(playing(moo), 1);
  EXPECT_EQ(calvesShown(), 0);
  // No calf yet after 0.9 s, but all four after 1.1 s, when the heart has reached full size.
  game.advance(0.9f);
  EXPECT_EQ(calvesShown(), 0);
  game.advance(0.2f);
  EXPECT_NEAR(object(L + "Heart").transform().localScale().x, 1, 0.01f);
  EXPECT_EQ(calvesShown(), 4);
  // Now 1.95 s after the meeting: the flight is over and each calf's own source is sounding.
  game.advance(0.85f);
  EXPECT_EQ(playing(calfMoo), 4);
  const engine::Vec3 landed = object(L + "Calf3").transform().position();
  EXPECT_NEAR(landed.x, place.x, 0.01f);
  EXPECT_NEAR(landed.y, place.y, 0.01f);
}

struct TapCase {
  const char* name;
  int taps;
  bool wins;
};

class Level96Taps : public Level96Test, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Level96Taps, TheFourthTappedCalfWins) {
  const TapCase& c = GetParam();
  open("Family196");
  meet("Cow2", "Cow1");  // either cow may be dragged
  // Long enough for the heart to grow and the calves to land, so the taps below find them at rest.
  game.advance(2);
  for (int i = 1; i <= c.taps; ++i) {
    tap(L + "Calf" + std::to_string(i));
    game.frames(1);
    EXPECT_FALSE(object(L + "Calf" + std::to_string(i)).activeSelf());
  }
  EXPECT_TRUE(wrong().empty());
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  if (c.wins) {
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    expectPassesOnce();
  } else {
    game.advance(3);
    EXPECT_EQ(passes(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Taps, Level96Taps,
                         ::testing::Values(TapCase{"One", 1, false}, TapCase{"Three", 3, false},
                                           TapCase{"Four", 4, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level96Test, CalvesCannotBeTappedBeforeTheyAreShown) {
  open("Family196");
  // Where the calves will stand, before the cows meet and while the heart grows.
  for (int i = 1; i <= 4; ++i) {
    // Touches the place itself, as the calf there is not active yet.
    game.input().tap(at(L + "Calf" + std::to_string(i)));
    game.frames(1);
  }
  meet("Cow1", "Cow2");
  for (int i = 1; i <= 4; ++i) {
    game.input().tap(at(L + "Calf" + std::to_string(i)));
    game.frames(1);
  }
  // Had the early touches counted, the level would need fewer than four taps later on.
  EXPECT_EQ(component<Level96>("Canvas/Level").count, 0);
  game.advance(2);
  EXPECT_EQ(calvesShown(), 4);
  for (int i = 1; i <= 4; ++i) {
    tap(L + "Calf" + std::to_string(i));
    game.frames(1);
  }
  EXPECT_EQ(correct().size(), 1u);
}

}  // namespace level96_test
