// CaptainMary18 through its scene: the first item dropped into a slot takes
// it; a tap on Mary freezes the items and plays "win" with both right items,
// else "lose2" or "lose1", whose events win once or reload once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary18.h"

namespace captain_mary18_test {

using level_test::DragTest;

// Real drags and taps drive the scene, and the tests read the result from the slots' Image
// components, the Animator on Level and the recorded passes and wrongs. The fixture opens the
// scene for each test, and put() pairs an item under Level with a slot under Mary. The test with
// several cases loads the scene again for each, so that no item dropped in one case is still worn
// in the next.
const std::string Level = "Canvas/Level", Mary = Level + "/Mary";

class CaptainMary18Test : public DragTest {
 public:
  CaptainMary18Test() { open("CaptainMary18"); }
  engine::Animator& anim() { return component<engine::Animator>(Level); }
  // An enabled Image is what counts as worn; whether the slot object is active is a separate
  // question, asked with activeSelf().
  bool worn(const std::string& place) { return component<engine::Image>(Mary + "/" + place).enabled(); }
  // Drops an item on its place on Mary.
  void put(const std::string& item, const std::string& place) { drag(Level + "/" + item, Mary + "/" + place); }
};

TEST_F(CaptainMary18Test, TheMaskAndTheLampPlayTheWinAndItsEventWinsOnce) {
  put("Mask", "MaskOn");
  EXPECT_TRUE(worn("MaskOn"));
  EXPECT_FALSE(object(Level + "/Mask").activeSelf());
  EXPECT_FALSE(object(Mary + "/ShadesOn").activeSelf()) << "the face is taken";
  put("Lamp", "LampOn");
  EXPECT_TRUE(worn("LampOn"));
  tap(Mary);
  EXPECT_TRUE(anim().enabled());
  EXPECT_TRUE(anim().isInState("win"));
  EXPECT_TRUE(component<engine::AudioSource>(Level).isPlaying());
  // Mask and Lamp are used up by now, so the two loose items are the ones that can show the tap
  // froze dragging.
  for (const char* item : {"Candle", "Shades"}) EXPECT_FALSE(dragEnabled(Level + "/" + item)) << item;
  tap(Mary);  // only the first tap counts
  EXPECT_TRUE(anim().isInState("win"));
  game.advance(0.5);
  EXPECT_FALSE(component<engine::AudioSource>(Level).isPlaying()) << "the splash stops the music";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary18Test, AnythingElsePlaysALosingAnimationThatReloadsOnce) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> drops;
    const char* state;
  } kCases[] = {
      {"NothingTaken", {}, "lose1"},
      {"MaskOnly", {{"Mask", "MaskOn"}}, "lose2"},
      {"MaskAndCandle", {{"Mask", "MaskOn"}, {"Candle", "CandleOn"}}, "lose2"},
      {"ShadesAndLamp", {{"Shades", "ShadesOn"}, {"Lamp", "LampOn"}}, "lose1"},
      {"ShadesAndCandle", {{"Shades", "ShadesOn"}, {"Candle", "CandleOn"}}, "lose1"},
  };
  // Among the losing rows the mask alone picks the animation: MaskAndCandle gives lose2, while
  // ShadesAndLamp gives lose1 in spite of the right lamp.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary18");
    game.frames(1);
    int loads = 0;
    // Added after the case's own loadScene, so loads counts just the reload that the lost level
    // asks for.
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    for (const auto& [item, place] : c.drops) put(item, place);
    tap(Mary);
    EXPECT_TRUE(anim().isInState(c.state));
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
    EXPECT_EQ(loads, 1);
    game.frames(1);
    // The listener refers to loads, which ends with this pass of the loop, so it has to go before
    // the next case loads a scene.
    game.scenes().sceneLoaded.removeListener(key);
  }
  EXPECT_EQ(passes(), 0);
}

// Both items belong on the face, so the shades block the mask even though the mask is the right
// choice and its own slot is empty.
TEST_F(CaptainMary18Test, ASlotTakenByTheWrongItemKeepsTheRightOneOut) {
  put("Shades", "ShadesOn");
  put("Mask", "MaskOn");
  EXPECT_FALSE(worn("MaskOn"));
  EXPECT_TRUE(object(Level + "/Mask").activeSelf()) << "the mask stays loose";
}

}  // namespace captain_mary18_test
