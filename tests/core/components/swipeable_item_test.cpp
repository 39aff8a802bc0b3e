/*
 * Drags a finger from a press point and checks which swipe options of a SwipeableItem fire, in
 * what order, and how often the item's own event follows. An option fires once in a press when the
 * drag's direction lies inside its angles and the drag is long enough; the item's event comes with
 * the first option that fires. Release or switching off clears these marks for the next press. The
 * table covers angles and lengths, SwipePresses covers repeated and interrupted presses, and the
 * last test covers a scaled canvas.
 */
#include "core/components/swipeable_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/screen.h"
#include "tests/core/components/component_test_support.h"

namespace {

using engine::Vec2;
using ::testing::ElementsAreArray;

// The fields of one option. Both angles are exclusive and dragSize is inclusive: with {0, 180,
// 100} a drag straight up fires at exactly 100 units, while one at exactly 0 or 180 degrees does
// not fire at any length.
struct Window {
  float min, max, dragSize;
};

struct SwipeCase {
  const char* name;
  std::vector<Window> windows;
  std::vector<Vec2> path;  // finger offsets from the press point, one per frame
  std::vector<int> fired;  // option indices in firing order
  int itemEvents;
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeWindows : public components_test::ScreenTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeWindows, FireWhenStrictlyInsideAndLongEnough) {
  const SwipeCase& c = GetParam();
  engine::GameObject& star = box("Star", {0, 0});
  SwipeableItem& item = star.addComponent<SwipeableItem>();
  std::vector<int> fired;
  int itemEvents = 0;
  for (const Window& w : c.windows) {
    SwipeableItem::SwipeOption o;
    o.angleMin = w.min;
    o.angleMax = w.max;
    o.dragSize = w.dragSize;
    item.swipeOptions.push_back(o);
  }
  // Listeners go on after the list has its final size, so no later push_back can move an option
  // that already has one. The captured i is the index the table expects in `fired`.
  for (size_t i = 0; i < item.swipeOptions.size(); ++i)
    item.swipeOptions[i].onSwiped.addListener([&fired, i] { fired.push_back(static_cast<int>(i)); });
  item.onSwiped.addListener([&] { ++itemEvents; });
  input.step();

  Vec2 press = at({0, 0});
  input.touchDown(0, press);
  input.step();
  // The offsets are added to a screen point, so they equal canvas units only while one pixel is
  // one unit. They are measured from the press, not from the previous frame.
  for (Vec2 p : c.path) {
    input.touchMove(0, press + p);
    input.step();
  }
  EXPECT_THAT(fired, ElementsAreArray(c.fired));
  EXPECT_EQ(itemEvents, c.itemEvents);
  // Checked before the release, which clears the flag again.
  EXPECT_EQ(item.isEventSent, c.itemEvents > 0);
  input.touchUp(0);
  input.step();
  EXPECT_FALSE(item.isPressing);
  EXPECT_FALSE(item.isEventSent);
  for (auto& o : item.swipeOptions) EXPECT_FALSE(o.isEventSent);
}

// The x of a 100-unit drag 30 degrees off the horizontal, about 86.6. With y at -50 the drag
// points to 330 degrees, which a window with a negative min takes as -30.
const float kCos30 = 100 * std::cos(30 * engine::kDeg2Rad);

// Angles run counterclockwise from the right, so (0, -100) is 270. Near a limit one unit decides:
// (100, -100) is exactly -45 and misses, while (100, -99) is about -44.7 and hits. In UpThenDown
// the second option fires in the same press, but the item's event has been sent by then and is not
// repeated.
INSTANTIATE_TEST_SUITE_P(
    Table, SwipeWindows,
    ::testing::Values(
        SwipeCase{"RightAtZeroMissesUpperHalf", {{0, 180, 0.07f}}, {{100, 0}}, {}, 0},
        SwipeCase{"JustAboveZeroHitsUpperHalf", {{0, 180, 0.07f}}, {{100, 1}}, {0}, 1},
        SwipeCase{"StraightUpHitsUpperHalf", {{0, 180, 0.07f}}, {{0, 100}}, {0}, 1},
        SwipeCase{"JustBelow180HitsUpperHalf", {{0, 180, 0.07f}}, {{-100, 1}}, {0}, 1},
        SwipeCase{"LeftAt180MissesUpperHalf", {{0, 180, 0.07f}}, {{-100, 0}}, {}, 0},
        SwipeCase{"DownIs270InLowerHalf", {{180, 360, 0.07f}}, {{0, -100}}, {0}, 1},
        SwipeCase{"NegativeMinTakesLowerRightAsMinus30", {{-45, 45, 0.07f}}, {{kCos30, -50}}, {0}, 1},
        SwipeCase{"LowerRightMissesWindowWithoutNegativeMin", {{0, 45, 0.07f}}, {{kCos30, -50}}, {}, 0},
        SwipeCase{"AtMinus45MissesMinus45To45", {{-45, 45, 0.07f}}, {{100, -100}}, {}, 0},
        SwipeCase{"JustInsideMinus45Hits", {{-45, 45, 0.07f}}, {{100, -99}}, {0}, 1},
        SwipeCase{"ShorterThanDragSizeMisses", {{0, 180, 100.5f}}, {{0, 100}}, {}, 0},
        SwipeCase{"ExactlyDragSizeHits", {{0, 180, 100}}, {{0, 50}, {0, 100}}, {0}, 1},
        SwipeCase{"UpThenDownFiresBothInOrderAndItemOnce",
                  {{0, 180, 50}, {180, 360, 50}},
                  {{0, 100}, {0, 0}, {0, -100}},
                  {0, 1},
                  1},
        SwipeCase{"BothWindowsOfOneDirectionFireInArrayOrder",
                  {{45, 135, 50}, {0, 180, 50}},
                  {{0, 100}},
                  {0, 1},
                  1},
        SwipeCase{"OncePerPressThoughTheFingerComesBack",
                  {{0, 180, 50}},
                  {{0, 100}, {0, 0}, {0, 100}, {10, 100}},
                  {0},
                  1},
        SwipeCase{"NoOptionsNoEvent", {}, {{0, 100}}, {}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// One started item with a single upward option, from 45 to 135 degrees and at least 50 units long,
// and a counter for each of the two events.
class SwipePresses : public components_test::ScreenTest {
 protected:
  engine::GameObject& star = box("Star", {100, -200});
  SwipeableItem& item = star.addComponent<SwipeableItem>();
  int itemEvents = 0;
  int optionEvents = 0;

  SwipePresses() {
    SwipeableItem::SwipeOption up;
    up.angleMin = 45;
    up.angleMax = 135;
    up.dragSize = 50;
    item.swipeOptions.push_back(up);
    item.swipeOptions[0].onSwiped.addListener([this] { ++optionEvents; });
    item.onSwiped.addListener([this] { ++itemEvents; });
    input.step();
  }
  // A whole press of 150 units straight up, release included, so that two calls in a row are two
  // presses.
  void swipeUp() { input.drag({at({100, -200}), at({100, -50})}, 0.1f); }
};

TEST_F(SwipePresses, EveryPressFiresAgainAndMeasuresInCanvasUnitsFromThePress) {
  swipeUp();
  swipeUp();
  EXPECT_EQ(itemEvents, 2);
  EXPECT_EQ(optionEvents, 2);
  // The last drag can still be read after the release; startPos is the press point in canvas
  // coordinates.
  EXPECT_FLOAT_EQ(item.holdVec.x, 0);
  EXPECT_FLOAT_EQ(item.holdVec.y, 150);
  EXPECT_FLOAT_EQ(item.angle, 90);
  EXPECT_FLOAT_EQ(item.startPos.x, 100);
  EXPECT_FLOAT_EQ(item.startPos.y, -200);
}

TEST_F(SwipePresses, ALevelClearingTheItemFlagGetsTheItemEventAgainOnTheNextOption) {
  SwipeableItem::SwipeOption left;
  left.angleMin = 135;
  left.angleMax = 225;
  left.dragSize = 50;
  item.swipeOptions.push_back(left);
  Vec2 p = at({100, -200});
  input.touchDown(0, p);
  input.step();
  input.touchMove(0, p + Vec2{0, 100});
  input.step();
  EXPECT_EQ(itemEvents, 1);
  // The item's flag alone is cleared. The upward option stays marked as sent, so the second item
  // event has to come from the left option, which the drag at 180 degrees hits.
  item.isEventSent = false;
  input.touchMove(0, p + Vec2{-100, 0});
  input.step();
  EXPECT_EQ(itemEvents, 2);
  input.touchUp(0);
  input.step();
}

TEST_F(SwipePresses, SwitchingOffClearsThePressAndASwitchedOffItemTakesNoPress) {
  Vec2 p = at({100, -200});
  input.touchDown(0, p);
  input.step();
  input.touchMove(0, p + Vec2{0, 100});
  input.step();
  ASSERT_TRUE(item.isEventSent);
  // Switching off clears the flags within the call; no frame is stepped before the checks.
  item.setEnabled(false);
  EXPECT_FALSE(item.isPressing);
  EXPECT_FALSE(item.isEventSent);
  EXPECT_FALSE(item.swipeOptions[0].isEventSent);
  input.touchUp(0);
  input.step();

  swipeUp();
  EXPECT_EQ(itemEvents, 1);
  item.setEnabled(true);
  swipeUp();
  EXPECT_EQ(itemEvents, 2);
}

// An option's listener that ends the press (a level that lost, say): the
// item's event still comes, and the next press swipes afresh.
TEST_F(SwipePresses, AnOptionListenerEndingThePressStillGetsTheItemEventAndTheNextPressSwipes) {
  // Both ways of ending the press clear the item's state while it is still firing, so it must not
  // depend on that state to decide whether its own event follows.
  for (bool switchOff : {false, true}) {
    itemEvents = optionEvents = 0;
    auto id = item.swipeOptions[0].onSwiped.addListener([&] {
      if (switchOff) item.setEnabled(false);
      else item.OnPointerUp(nullptr);
    });
    swipeUp();
    EXPECT_EQ(optionEvents, 1) << switchOff;
    EXPECT_EQ(itemEvents, 1) << switchOff;
    EXPECT_FALSE(item.isEventSent) << switchOff;
    EXPECT_FALSE(item.swipeOptions[0].isEventSent) << switchOff;
    // Without its listener the next swipe runs undisturbed and brings itemEvents to 2. Removing it
    // also keeps the second round from ending the press twice.
    item.swipeOptions[0].onSwiped.removeListener(id);
    item.setEnabled(true);
    swipeUp();
    EXPECT_EQ(itemEvents, 2) << switchOff;
  }
}

TEST_F(SwipePresses, AFingerIdPastTheTouchListReadsTheMouse) {
  // Finger 3 alone is touch index 0; index 3 does not exist, so the
  // mouse (the first touch) stands in for it.
  Vec2 p = at({100, -200});
  input.touchDown(3, p);
  input.step();
  // The id is stored as it came; the mouse stands in just where the position is read.
  EXPECT_EQ(item.pointerId, 3);
  EXPECT_FLOAT_EQ(item.startPos.y, -200);
  input.touchMove(3, p + Vec2{0, 100});
  input.step();
  EXPECT_EQ(itemEvents, 1);
  input.touchUp(3);
  input.step();
}

}  // namespace

namespace {

TEST(SwipeCanvasUnits, LengthsAreMeasuredOnTheCanvasNotInPixels) {
  engine::Context ctx;
  // Set before the canvas exists, so that its first step already scales to this size.
  engine::Screen::setSize(2160, 3840);  // twice the reference: two pixels a canvas unit
  engine::TestInputDriver input{ctx};
  engine::GameObject& canvasObject = ctx.createObject("Canvas");
  engine::Canvas& canvas = canvasObject.addComponent<engine::Canvas>();
  engine::GameObject& star = ctx.createObject("Star", &canvasObject);
  star.addComponent<engine::Image>();
  star.transform().setSizeDelta({200, 200});
  SwipeableItem& item = star.addComponent<SwipeableItem>();
  SwipeableItem::SwipeOption up;
  // The angles keep their defaults, which take in a drag straight up.
  up.dragSize = 60;
  item.swipeOptions.push_back(up);
  int swiped = 0;
  item.onSwiped.addListener([&] { ++swiped; });
  input.step();
  // The pixel lengths below rest on this scale: 100 pixels are 50 units, short of 60, and 140
  // pixels are 70.
  ASSERT_FLOAT_EQ(canvas.transform().localScale().x, 2);

  Vec2 p = canvas.canvasToScreenPoint({0, 0});
  input.drag({p, p + Vec2{0, 100}}, 0.1f);  // 50 units
  EXPECT_EQ(swiped, 0);
  input.drag({p, p + Vec2{0, 140}}, 0.1f);  // 70 units
  EXPECT_EQ(swiped, 1);
  EXPECT_FLOAT_EQ(item.holdVec.y, 70);
}

}  // namespace
