// CaptainMary10 through its scene: the digger let go on the X digs the
// treasure and wins once; let go anywhere else he digs a bad hole, spins
// into it and the level reloads; a drag under 20 units digs nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary10.h"

namespace captain_mary10_test {

using level_test::DragTest;

// Drags the digger to chosen places and checks the hole object this adds under the level, its
// picture, its fading in and what follows. The fixture opens the scene, a drop starts the digging,
// and the tests then step the game clock through the fade, the end of the sound, and the win or
// the reload. Digging shuts off dragging, so one scene gives one dig, and the table test loads the
// scene afresh for each case.
const std::string Level = "Canvas/Level", Digger = Level + "/Digger", Spot = Level + "/trig";

class CaptainMary10Test : public DragTest {
 public:
  CaptainMary10Test() { open("CaptainMary10"); }
  CaptainMary10& level() { return component<CaptainMary10>(Level); }
  // Lets the digger go with his feet at the spot plus offset (screen units).
  void dropAtSpot(engine::Vec2 offset) { drag(Digger, at(Spot) + engine::Vec2{0, 110} + offset); }
  // The hole is looked up by name among the level's children, so he counts as having dug as soon
  // as the object exists, even while its picture is still nearly transparent.
  bool dug() { return !childrenNamed(Level, "Hole").empty(); }
  // Throws when there is no hole, so that a test stops with a clear message instead of following a
  // bad pointer.
  engine::GameObject& hole() {
    auto holes = childrenNamed(Level, "Hole");
    if (holes.empty()) throw std::runtime_error("no hole dug");
    return *holes.front();
  }
  engine::Image& holeImage() {
    auto* image = hole().getComponent<engine::Image>();
    if (!image) throw std::runtime_error("the hole has no picture");
    return *image;
  }
  // The level's own audio source stands for the digging: while its sound plays, he digs.
  bool digging() { return component<engine::AudioSource>(Level).isPlaying(); }
};

TEST_F(CaptainMary10Test, LetGoOnTheXHeDigsUpTheTreasureAndWinsOnce) {
  dropAtSpot({0, 0});
  EXPECT_TRUE(level().isTouching);
  EXPECT_FALSE(dragEnabled(Digger));
  ASSERT_TRUE(dug());
  EXPECT_EQ(holeImage().sprite(), "emoji:💰");
  EXPECT_LT(holeImage().color().a, 0.1f) << "it fades in";
  EXPECT_EQ(hole().transform().siblingIndex() + 1, object(Digger).transform().siblingIndex())
      << "drawn just behind him";
  const engine::Vec3 feet = world(Digger + "/Feet");
  EXPECT_NEAR(hole().transform().position().x, feet.x, 0.01f);
  EXPECT_NEAR(hole().transform().position().y, feet.y, 0.01f);
  EXPECT_TRUE(digging());
  // If this drag still worked, it would carry his feet off the X and isTouching would no longer
  // hold.
  drag(Digger, Level);  // he cannot be moved while digging
  EXPECT_TRUE(level().isTouching);
  game.advance(4.2);
  EXPECT_FALSE(digging());
  EXPECT_NEAR(holeImage().color().a, 1, 0.01f);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary10Test, LetGoOffTheSpotHeSpinsDownABadHoleAndTheLevelReloads) {
  int loads = 0;
  // The listener holds loads by reference, so it has to be removed before this function returns.
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  dropAtSpot({-400, 200});
  EXPECT_FALSE(level().isTouching);
  ASSERT_TRUE(dug());
  EXPECT_EQ(holeImage().sprite(), "emoji:🕳️");
  game.advance(4.05);
  EXPECT_FALSE(digging());
  game.advance(1);
  EXPECT_NEAR(world(Digger).x, hole().transform().position().x, 0.01f) << "he went down his hole";
  EXPECT_NEAR(object(Digger).transform().localScale().x, 0, 0.001f);
  EXPECT_TRUE(wrong().empty()) << "the wrong effect waits 1.5 s";
  // By now 5.05 s have passed since the drop, and the effect gets one more second to appear.
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(CaptainMary10Test, AShortDragDigsNothingAndTheSpotCountsOnlyWhileHisFeetAreOnIt) {
  const struct {
    const char* name;
    // The two spot cases bracket the edge of the X: feet 70 units to the right of it still count,
    // feet 80 units to the right do not.
    bool toSpot;          // offset from the X, else from where he stands
    engine::Vec2 offset;
    bool digs, good;
  } kCases[] = {
      {"TenUnits", false, {10, 0}, false, false},
      {"FortyUnits", false, {40, 0}, true, false},
      {"FeetOnTheEdgeInside", true, {70, 0}, true, true},
      {"FeetJustPastTheEdge", true, {80, 0}, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary10");
    game.frames(1);
    if (c.toSpot) dropAtSpot(c.offset);
    else drag(Digger, at(Digger) + c.offset);
    EXPECT_EQ(dug(), c.digs);
    // A drag too short to dig must leave him draggable, so that the player can try again.
    EXPECT_EQ(dragEnabled(Digger), !c.digs);
    if (c.digs) {
      EXPECT_EQ(level().isTouching, c.good);
    }
  }
}

}  // namespace captain_mary10_test
