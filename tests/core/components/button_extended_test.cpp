/*
 * Drives a ButtonExtended with simulated fingers and direct handler calls, and checks which events
 * it raises and when its held flag changes. The fixture's listeners write to one shared log, with
 * the flag's value at that moment beside each press and release, so a single comparison covers
 * both event order and flag timing. Pointer ids go to separate lists. The last part calls the
 * handlers directly with interactable off, where neither events nor flag may change.
 */
#include "core/components/button_extended.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/interaction_test_support.h"

namespace core_test {
namespace {

using engine::Vec2;

class ButtonExtendedTest : public ComponentTest {
 protected:
  engine::GameObject& g = picture("Button", {540, 960}, {300, 300});
  ButtonExtended& button = g.addComponent<ButtonExtended>();
  std::vector<int> pressIds, releaseIds;

  ButtonExtendedTest() {
    button.onPress().addListener([this] { note("press"); });
    button.onRelease().addListener([this] { note("release"); });
    button.onEnter().addListener([this] { log.push_back("enter"); });
    button.onExit().addListener([this] { log.push_back("exit"); });
    button.onPressExtended().addListener([this](const engine::PointerEventData& d) { pressIds.push_back(d.pointerId); });
    button.onReleaseExtended().addListener(
        [this](const engine::PointerEventData& d) { releaseIds.push_back(d.pointerId); });
  }
  // Reads the flag while the event is being raised, so the suffix tells whether the button changes
  // it before or after its listeners run.
  void note(const char* what) { log.push_back(std::string(what) + (button.isPressing() ? "(held)" : "(free)")); }
};

TEST_F(ButtonExtendedTest, EveryFingerPressesAndReleasesOnItsOwn) {
  frame();
  input.touchDown(0, Vec2{500, 960});
  frame();
  input.touchDown(1, Vec2{600, 960});
  frame();
  EXPECT_TRUE(button.isPressing());
  input.touchUp(0);
  frame();
  EXPECT_FALSE(button.isPressing()) << "one release clears the flag, whatever other fingers do";
  input.touchUp(1);
  frame();
  // The flag changes after the listeners run and is shared by the fingers. Finger 0 presses while
  // it is still false, giving press(free); finger 1 finds it true, giving press(held). Finger 0's
  // release logs held and then clears it, so finger 1's release logs free.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "press(free)", "enter", "press(held)", "release(held)", "exit",
                                           "release(free)", "exit"}));
  EXPECT_EQ(pressIds, (std::vector<int>{0, 1}));
  EXPECT_EQ(releaseIds, (std::vector<int>{0, 1}));
}

TEST_F(ButtonExtendedTest, ALevelReleasesItWithoutPointerData) {
  frame();
  input.touchDown(0, Vec2{540, 960});
  frame();
  button.OnPointerUp(nullptr);
  EXPECT_FALSE(button.isPressing());
  EXPECT_EQ(log.back(), "release(held)");
  // Without pointer data the extended release event is still raised, and its listener reads the id
  // -1.
  EXPECT_EQ(releaseIds, (std::vector<int>{-1}));
}

TEST_F(ButtonExtendedTest, SlidingOffExitsWithoutReleasingAndHoverFollowsThePointer) {
  frame();
  EXPECT_FALSE(button.isHovering());
  input.touchDown(0, Vec2{540, 960});
  frame();
  EXPECT_TRUE(button.isHovering());
  // The button spans y 810 to 1110, so 1500 is well outside it while the finger stays down.
  input.touchMove(0, Vec2{540, 1500});
  frame();
  EXPECT_FALSE(button.isHovering());
  EXPECT_TRUE(button.isPressing());
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "press(free)", "exit"}));
  input.touchUp(0);
  frame();
  EXPECT_EQ(log.back(), "release(held)");
  EXPECT_FALSE(button.isPressing());
}

TEST_F(ButtonExtendedTest, ASwitchedOffButtonHearsNothing) {
  button.setEnabled(false);
  frame();
  input.tap(Vec2{540, 960});
  EXPECT_TRUE(log.empty());
}

// With interactable off every handler does nothing, and a hold outlives a
// release that came while it was off.
enum class Kind { Press, Release, Enter, Exit };
struct Handler {
  const char* name;
  Kind kind;
};
class NotInteractable : public ButtonExtendedTest, public ::testing::WithParamInterface<Handler> {};

TEST_P(NotInteractable, HandlerDoesNothing) {
  // The button must already be held, or the Release case could not show that the flag survives.
  // This press fills the log and the id lists, so they are emptied before the real check.
  button.OnPointerDown(nullptr);
  log.clear();
  pressIds.clear();
  releaseIds.clear();
  button.interactable = false;
  engine::PointerEventData data;
  data.pointerId = 3;
  switch (GetParam().kind) {
    case Kind::Press: button.OnPointerDown(&data); break;
    case Kind::Release: button.OnPointerUp(&data); break;
    case Kind::Enter: button.OnPointerEnter(&data); break;
    case Kind::Exit: button.OnPointerExit(&data); break;
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(pressIds.empty());
  EXPECT_TRUE(releaseIds.empty());
  EXPECT_TRUE(button.isPressing());
  button.interactable = true;
  // Turning interactable back on leaves the hold in place; it takes this new release to end it.
  button.OnPointerUp(nullptr);
  EXPECT_FALSE(button.isPressing());
}

INSTANTIATE_TEST_SUITE_P(Table, NotInteractable,
                         ::testing::Values(Handler{"Press", Kind::Press}, Handler{"Release", Kind::Release},
                                           Handler{"Enter", Kind::Enter}, Handler{"Exit", Kind::Exit}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace core_test
