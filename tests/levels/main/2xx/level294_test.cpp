// Level294 through its scene: face down, the angry man calms down; things
// thrown at him only make him growl.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level294.h"
#include "levels/drag_fixture.h"

namespace level294_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level294Test : public DragTest {
 protected:
  Level294& level() { return component<Level294>("Canvas/Level"); }
};

struct TurnCase {
  DeviceOrientation orientation;
  bool wins;
};

class Level294Turn : public Level294Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level294Turn, OnlyFaceDownCalmsHim) {
  open("CaptainMary394");
  turn(GetParam().orientation);
  EXPECT_EQ(level().over, GetParam().wins);
  EXPECT_EQ(object(L + "GuyAngry").activeSelf(), !GetParam().wins);
  EXPECT_EQ(object(L + "GuyHappy").activeSelf(), GetParam().wins);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());  // the win waits a second
  // Now 1.05 s after the turn, just past the wait. The other orientations get four seconds more,
  // so that a late win would show too.
  game.advance(0.15f);
  if (!GetParam().wins) {
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The level is over, so turning the phone up and down again must not start a second win; 1.5 s
  // outlasts the one-second wait and would reveal it.
  turn(DeviceOrientation::FaceUp);
  turn(DeviceOrientation::FaceDown);
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_FALSE(object(L + "GuyAngry").activeSelf());
  expectPassesOnce();
}

// Each case is named by its orientation's number, and gtest needs the names unique, so an
// orientation can be listed only once.
INSTANTIATE_TEST_SUITE_P(Orientations, Level294Turn,
                         ::testing::Values(TurnCase{DeviceOrientation::FaceDown, true},
                                           TurnCase{DeviceOrientation::FaceUp, false},
                                           TurnCase{DeviceOrientation::PortraitUpsideDown, false},
                                           TurnCase{DeviceOrientation::LandscapeLeft, false}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.orientation)); });

TEST_F(Level294Test, EveryThrowAtHimGrowlsAndAGrabbedThingComesToTheFront) {
  open("CaptainMary394");
  auto growl = sound("growl", 5);
  // Set after open, since the field belongs to the loaded level. The growl's 5 s outlast all five
  // drags, each 20 frames or a third of a second, so playing() adds up the throws: 3 after the
  // loop, 4 at the end.
  level().guyAngerSound = {"growl"};
  for (const char* item : {"Tomato", "Egg", "Shoe"}) {
    press(L + item);
    // Checked while the finger still holds the thing: the last sibling is drawn over the others.
    EXPECT_EQ(object(L + item).transform().siblingIndex(), object("Canvas/Level").childCount() - 1) << item;
    // press leaves lastPoint_ alone; without this the second and third slides would start at the
    // man, where the one before ended.
    lastPoint_ = at(L + item);
    moveTo(at(L + "GuyAngry"));
    release();
  }
  EXPECT_EQ(playing(growl), 3);
  // The shoe, on top of the pile, dragged off and back on: he growls again.
  drag(L + "Shoe", engine::Vec2{540, 300});
  EXPECT_EQ(playing(growl), 3);
  drag(L + "Shoe", L + "GuyAngry");
  EXPECT_EQ(playing(growl), 4);
  EXPECT_TRUE(correct().empty());
  EXPECT_FALSE(level().over);
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

}  // namespace level294_test
