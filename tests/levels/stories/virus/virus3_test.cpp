// Virus3 through its scene: both hands under the tap make it usable, the
// tap runs the water and frees the soap, and the soap on the hands washes
// them and wins once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/virus3.h"

namespace virus3_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Hand1 = Level + "/Hand1", Hand2 = Level + "/Hand2", Centre = Level + "/centerTrig";
const std::string Tap = Level + "/Tap", Soap = Level + "/Soap", Water = Level + "/Water1";
const std::string Hands = Level + "/Hands", Soaped = Level + "/HandsSoaped", Rinsed = Level + "/HandsRinsed";

// The members are public because the case lambdas below call in and out through a Virus3Test
// reference. A TEST_F body belongs to a class derived from this one, and C++ refuses protected
// access through a plain base reference.
class Virus3Test : public DragTest {
 public:
  Virus3Test() {
    tapClip = sound("virus3_tap", 10);
    // Much shorter than the other two clips, so that the first play can be over when the repeat is
    // checked: a count of 1 then means a second play.
    soapClip = sound("virus3_soap", 0.4);
    waterClip = sound("virus3_water", 10);
    open("Virus3");
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void in(const std::string& hand) { drag(hand, Centre); }
  // The drop point is measured from the centre, 450 units straight below it, so the hand does not
  // return to its starting place.
  void out(const std::string& hand) { drag(hand, at(Centre) + engine::Vec2{0, -450}); }
  std::shared_ptr<engine::AudioClip> tapClip, soapClip, waterClip;
};

TEST_F(Virus3Test, HandsUnderTheRunningTapWashedWithSoapWinOnce) {
  in(Hand1);
  in(Hand2);
  EXPECT_FALSE(shown(Hand1));
  EXPECT_FALSE(shown(Hand2));
  EXPECT_TRUE(shown(Hands));
  EXPECT_TRUE(component<ButtonExtended>(Tap).interactable);
  EXPECT_FALSE(dragEnabled(Soap));
  tap(Tap);
  // Two frames are enough for the press to show the water and sound the tap, while the water's own
  // sound still waits for kWaterAfter.
  game.frames(2);
  EXPECT_TRUE(shown(Water));
  EXPECT_EQ(playing(tapClip), 1);
  EXPECT_EQ(playing(waterClip), 0);
  game.advance(Virus3::kWaterAfter);
  EXPECT_EQ(playing(waterClip), 1);
  ASSERT_TRUE(dragEnabled(Soap));
  // Read before the slide, to check later that the soap returns to this spot.
  const engine::Vec2 soapHome = anchored(Soap);
  ASSERT_TRUE(slideUntil(Soap, Centre, [&] { return shown(Soaped); }));
  EXPECT_FALSE(shown(Soap));
  EXPECT_FALSE(shown(Hands));
  EXPECT_EQ(playing(soapClip), 1);
  game.advance(Virus3::kSoapAgain);
  EXPECT_EQ(playing(soapClip), 1);  // played again
  // Both delays run from the soap's contact, so only the remainder is waited here.
  game.advance(Virus3::kRinseAfter - Virus3::kSoapAgain);
  EXPECT_TRUE(shown(Rinsed));
  EXPECT_TRUE(shown(Soap));
  EXPECT_NEAR(anchored(Soap).x, soapHome.x, 0.5f);
  EXPECT_NEAR(anchored(Soap).y, soapHome.y, 0.5f);
  EXPECT_FALSE(dragEnabled(Soap));
  tap(Tap);  // the tap again: the soap stays put, the hands are washed once
  EXPECT_FALSE(dragEnabled(Soap));
  game.advance(Virus3::kDoneAfter);
  EXPECT_TRUE(shown(Hands));
  EXPECT_FALSE(shown(Rinsed));
  EXPECT_TRUE(correct().empty());
  // The win has its own delay after the clean hands return; the extra 0.1 carries the clock past
  // it.
  game.advance(Virus3::kWinAfter + 0.1f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

// The tap works only once both hands are under it at the same time; a hand
// that leaves counts again when it comes back.
TEST_F(Virus3Test, TheTapWaitsForBothHandsAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Virus3Test&)> play;
    bool together;
  };
  const Case kCases[] = {
      {"OneHand", [](Virus3Test& t) { t.in(Hand1); }, false},
      {"OneLeftBeforeTheOther",
       [](Virus3Test& t) {
         // Two arrivals but never two hands at once: the count under the tap goes 1, 0, 1.
         t.in(Hand1);
         t.out(Hand1);
         t.in(Hand2);
       },
       false},
      {"BackAgain",
       [](Virus3Test& t) {
         // Here the count goes 1, 0, 1, 2, so the last arrival completes the pair.
         t.in(Hand2);
         t.out(Hand2);
         t.in(Hand1);
         t.in(Hand2);
       },
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus3");
    game.frames(1);
    c.play(*this);
    EXPECT_EQ(shown(Hands), c.together);
    EXPECT_EQ(component<ButtonExtended>(Tap).interactable, c.together);
    // Pressed in every case, so a tap that is not yet usable is also shown to do nothing.
    tap(Tap);
    game.advance(0.5f);
    EXPECT_EQ(shown(Water), c.together);
    EXPECT_EQ(dragEnabled(Soap), c.together);
  }
}

TEST_F(Virus3Test, EachPressOnTheTapReplaysItsSoundAndTheWater) {
  in(Hand1);
  in(Hand2);
  tap(Tap);
  game.advance(Virus3::kWaterAfter + 0.1f);
  ASSERT_EQ(playing(waterClip), 1);
  // Lets the water clip run well past 0.2, otherwise the final check could not tell a restart from
  // the first play going on.
  game.advance(1);
  tap(Tap);
  game.frames(2);
  // The first play of the 10 second clip is still running, so the second press adds to it.
  EXPECT_EQ(playing(tapClip), 2);
  game.advance(Virus3::kWaterAfter);
  auto& water = component<engine::AudioSource>(Level);
  EXPECT_TRUE(water.isPlaying());
  EXPECT_LT(water.time(), 0.2);  // started afresh
}

}  // namespace virus3_test
