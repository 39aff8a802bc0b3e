/*
 * Checks a ButtonTrigger on a world object, which the pointer finds through a 2D collider, and
 * compares its flag timing with that of ButtonExtended. The fixture logs each press and release
 * together with the flag its listener reads. ButtonTrigger updates the flag before raising the
 * event and ButtonExtended after it, so listeners of the two read opposite values. Code that reads
 * isPressing inside a listener depends on this difference.
 */
#include "core/components/button_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "core/components/interaction_test_support.h"
#include "engine/physics/colliders_2d.h"

namespace core_test {
namespace {

using engine::Vec2;

class ButtonTriggerTest : public ComponentTest {
 protected:
  // A world object with a collider at the screen centre.
  engine::GameObject& g = thing("Lever", {540, 960, 0});
  ButtonTrigger& button = g.addComponent<ButtonTrigger>();

  ButtonTriggerTest() {
    g.addComponent<engine::BoxCollider2D>().setSize({200, 200});
    button.onPress().addListener([this] { note("press"); });
    button.onRelease().addListener([this] { note("release"); });
    button.onEnter().addListener([this] { log.push_back("enter"); });
    button.onExit().addListener([this] { log.push_back("exit"); });
  }
  void note(const char* what) { log.push_back(std::string(what) + (button.isPressing() ? "(held)" : "(free)")); }
};

TEST_F(ButtonTriggerTest, PressSetsTheFlagBeforeRaisingAndTheFingerSlidesOver) {
  frame();
  // The collider spans x 440 to 640, so the finger lands outside at 100, crosses it and lifts
  // outside at 1000. Only a touch that goes down on the button counts as a press.
  input.drag({Vec2{100, 960}, Vec2{540, 960}, Vec2{1000, 960}}, 0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"})) << "a finger sliding over presses nothing";
  log.clear();
  // This finger goes down on the button and lifts at y 1600, outside it. The release still reaches
  // the button that was pressed, after the exit.
  input.drag({Vec2{540, 960}, Vec2{540, 1600}}, 0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "press(held)", "exit", "release(free)"}));
  EXPECT_FALSE(button.isPressing());
}

TEST_F(ButtonTriggerTest, AReleaseWhileNotInteractableLeavesItHeld) {
  frame();
  input.touchDown(0, Vec2{540, 960});
  frame();
  button.interactable = false;
  input.touchUp(0);
  frame();
  EXPECT_TRUE(button.isPressing());
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "press(held)"}));
  // The log keeps its two earlier entries: neither the press nor the release of this tap gets
  // through, and the flag stays set.
  input.tap(Vec2{540, 960});
  EXPECT_EQ(log.size(), 2u) << "nothing at all while not interactable";
  button.interactable = true;
  input.tap(Vec2{540, 960});
  EXPECT_FALSE(button.isPressing());
}

// What a listener of each event reads from isPressing, on either button.
struct OrderCase {
  const char* name;
  bool trigger;  // ButtonTrigger, else ButtonExtended
  std::vector<std::string> expected;
};
class PressFlagOrder : public ComponentTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PressFlagOrder, ListenersReadTheFlag) {
  // Press and flag are read through the shared interface, while the release event is taken from
  // the concrete type in each branch. The pointers stay valid after the branch because the
  // component belongs to its object, not to the local reference.
  IButton* button = nullptr;
  engine::Event<>* release = nullptr;
  if (GetParam().trigger) {
    engine::GameObject& g = thing("B", {540, 960, 0});
    g.addComponent<engine::BoxCollider2D>().setSize({200, 200});
    auto& b = g.addComponent<ButtonTrigger>();
    button = &b;
    release = &b.onRelease();
  } else {
    auto& b = picture("B", {540, 960}).addComponent<ButtonExtended>();
    button = &b;
    release = &b.onRelease();
  }
  button->onPress().addListener([&] { log.push_back(button->isPressing() ? "press:true" : "press:false"); });
  release->addListener([&] { log.push_back(button->isPressing() ? "release:true" : "release:false"); });
  frame();
  input.tap(Vec2{540, 960});
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PressFlagOrder,
                         ::testing::Values(OrderCase{"Extended", false, {"press:false", "release:true"}},
                                           OrderCase{"Trigger", true, {"press:true", "release:false"}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace core_test
