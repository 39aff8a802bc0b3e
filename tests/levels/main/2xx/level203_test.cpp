// Level203 through its scene: the tiny teddy, pinched to its full size,
// can be dragged onto the kid, who cheers up.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/2xx/level203.h"
#include "levels/drag_fixture.h"

namespace level203_test {

using level_test::DragTest;

// Plays the two gestures of the level in sequence: a pinch sets the teddy's scale, and the scale
// decides whether the kid's collider is on and a drag can reach him. The table checks each scale
// against the result of the drag, with the sounds and the kid's face along the way. The remaining
// tests change the size again, before and after the teddy is given, to show that reach follows the
// scale while the win comes once.
const std::string L = "Canvas/Level/";
const std::string Teddy = L + "Teddy", Kid = L + "Kid";

class Level203Test : public DragTest {
 protected:
  Level203& level() { return component<Level203>("Canvas/Level"); }
  float scale() { return object(Teddy).transform().localScale().x; }
  // The kid's collider stands for his reach: off, the teddy slides over him without effect.
  bool reachable() { return component<engine::BoxCollider2D>(Kid).enabled(); }
  void pinch(float from, float to) {
    game.input().pinch(object(Teddy), from, to, 0.25f);
    game.frames(1);
  }
};

struct PinchCase {
  const char* name;
  float from, to;  // finger distance, pixels; 0: no pinch
  float scale;
  bool lands;
};

class Level203Pinches : public Level203Test, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(Level203Pinches, OnlyAFullSizeTeddyReachesTheKid) {
  const PinchCase& c = GetParam();
  open("Fitness303");
  auto crying = sound("crying", 10), laugh = sound("laugh", 10);
  auto& levelSource = component<engine::AudioSource>("Canvas/Level");
  levelSource.setClip(crying);
  levelSource.play();
  component<engine::AudioSource>(Kid).setClip(laugh);
  EXPECT_FALSE(reachable());
  if (c.from > 0) pinch(c.from, c.to);
  EXPECT_NEAR(scale(), c.scale, 1e-4);
  EXPECT_EQ(reachable(), c.lands);
  // From the moment the teddy touches the kid.
  EXPECT_EQ(slideUntil(Teddy, Kid, [&] { return !dragEnabled(Teddy); }), c.lands);
  EXPECT_EQ(playing(crying), c.lands ? 0 : 1);
  EXPECT_EQ(playing(laugh), c.lands ? 1 : 0);
  // Counted from the touch, the face changes between 0.8 and 1.1 s, and the correct effect is
  // there by 2.1 s.
  game.advance(0.8f);
  EXPECT_EQ(sprite(Kid), "emoji:😭");
  game.advance(0.3f);
  EXPECT_EQ(sprite(Kid), c.lands ? "emoji:🥰" : "emoji:😭");
  game.advance(1);
  ASSERT_EQ(correct().size(), c.lands ? 1u : 0u);
  if (!c.lands) {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Put right on the kid.
  EXPECT_NEAR(object(Teddy).transform().position().x, object(Kid).transform().position().x, 0.01f);
  EXPECT_NEAR(object(Teddy).transform().position().y, object(Kid).transform().position().y, 0.01f);
  expectPassesOnce();
}

// The scales agree with 0.6 times to / from, kept within 0.4 and 1.5: 240 / 100 gives 1.44, just
// short; 260 / 100 would give 1.56 and stops at 1.5; 60 / 120 would give 0.3 and stops at 0.4.
INSTANTIATE_TEST_SUITE_P(Table, Level203Pinches,
                         ::testing::Values(PinchCase{"FullSize", 100, 300, 1.5f, true},
                                           // Past the pinch's limit it stops at full size.
                                           PinchCase{"JustPastTheLimit", 100, 260, 1.5f, true},
                                           PinchCase{"AlmostFullSize", 100, 240, 1.44f, false},
                                           PinchCase{"Unpinched", 0, 0, 0.6f, false},
                                           PinchCase{"Smaller", 120, 60, 0.4f, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level203Test, ShrunkBelowFullSizeTheKidIsOutOfReachAgain) {
  open("Fitness303");
  pinch(100, 300);
  EXPECT_TRUE(reachable());
  pinch(300, 250);
  EXPECT_LT(scale(), 1.5f);
  EXPECT_FALSE(reachable());
  drag(Teddy, Kid);
  // Longer than the 2.1 s a landed teddy needs, so an empty list means that the drag did not
  // count.
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(dragEnabled(Teddy));
  pinch(100, 300);
  drag(Teddy, Kid);
  game.advance(2.1f);
  EXPECT_EQ(correct().size(), 1u);
}

TEST_F(Level203Test, PinchedAgainOnTheKidTheTeddyIsGivenOnlyOnce) {
  open("Fitness303");
  pinch(100, 300);
  drag(Teddy, Kid);
  // Shrinking it there lets go of the kid; growing it touches him again.
  pinch(300, 200);
  EXPECT_FALSE(reachable());
  pinch(100, 300);
  EXPECT_TRUE(reachable());
  game.advance(2.1f);
  EXPECT_EQ(correct().size(), 1u);
  // The second touch came after the first, so a second win could still be on its way; two more
  // seconds rule it out.
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level203_test
