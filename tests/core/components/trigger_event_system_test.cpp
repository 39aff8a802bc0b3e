/*
 * Presses a finger on overlapping, hidden or plain objects and checks which draggable item a
 * TriggerEventSystem picks up, carries and lets go. It serves items whose picture takes no UI
 * pointer events, finding them through their colliders. A table row builds the scene; the shared
 * test then presses, tries a second finger, drags and releases, while `grabs` logs the start and
 * end events.
 */
#include "core/components/trigger_event_system.h"

#include <gtest/gtest.h>

#include <string>

#include "core/components/interaction_test_support.h"
#include "core/components/draggable_item.h"
#include "engine/physics/colliders_2d.h"

namespace core_test {
namespace {

using engine::Vec2;

// The members are public because the setup functions in the table reach them from outside the
// class.
class TriggerEventSystemTest : public ComponentTest {
 public:
  TriggerEventSystem& picker = ctx.createObject("Picker").addComponent<TriggerEventSystem>();
  std::vector<std::string> grabs;

  // A draggable picture with a collider; its picture takes no UI pointer
  // events unless catches.
  DraggableItem& item(const std::string& name, Vec2 at, bool catches = false) {
    engine::GameObject& g = picture(name, at);
    if (auto* image = g.getComponent<engine::Image>()) image->setRaycastTarget(catches);
    g.addComponent<engine::BoxCollider2D>();
    auto& d = g.addComponent<DraggableItem>();
    // The name is copied into the listener, since the reference passed to item() may be gone when
    // the event comes.
    d.DragStartedEvent.addListener([this, name] { grabs.push_back(name + ":start"); });
    d.DragEndedEvent.addListener([this, name] { grabs.push_back(name + ":end"); });
    return d;
  }
};

// The setup is a plain function pointer, so its lambdas capture nothing and work through the
// fixture they are given.
struct PickCase {
  const char* name;
  void (*setup)(TriggerEventSystemTest&);
  std::string grabbed;  // "" for none
};

class PickCases : public TriggerEventSystemTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickCases, PressGrabsTheFirstTransparentItemUnderThePointer) {
  GetParam().setup(*this);
  frame();
  input.touchDown(0, Vec2{540, 960});
  frame();
  DraggableItem* held = picker.lastItem.get();
  EXPECT_EQ(held ? held->name() : std::string(), GetParam().grabbed);
  // The query uses the current pointer, so while the finger rests it must find the same item, or
  // null when nothing was grabbed.
  EXPECT_EQ(TriggerEventSystem::RaycastWithTransparency(), held);

  // A second finger presses nothing more.
  input.touchDown(1, Vec2{540, 960});
  frame();
  input.touchUp(1);
  frame();
  // Dragged away and released far from where it started.
  input.touchMove(0, Vec2{900, 300});
  frame();
  // The item keeps its offset from the finger, so it ends at (900, 300) plus that offset. This
  // also shows that the second finger's release did not drop it.
  if (held) expectNear(at(held->gameObject()), Vec2{900, 300} + held->offset);
  input.touchUp(0);
  frame();
  EXPECT_EQ(picker.lastItem.get(), nullptr);
  if (held) {
    EXPECT_FALSE(held->dragging);
    // One start and one end: the second finger caused no further events. The CatchesPointers row
    // is left out of the empty check below because the UI event system may drag that item itself.
    EXPECT_EQ(grabs, (std::vector<std::string>{held->name() + ":start", held->name() + ":end"}));
  } else if (std::string(GetParam().name) != "CatchesPointers") {
    EXPECT_TRUE(grabs.empty()) << "the release did nothing either";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickCases,
    ::testing::Values(
        PickCase{"Transparent", [](TriggerEventSystemTest& f) { f.item("A", {540, 960}); },
                 "A"},
        PickCase{"NothingThere",
                 [](TriggerEventSystemTest& f) { f.item("A", {100, 100}); }, ""},
        // The UI event system serves a picture that catches pointers.
        PickCase{"CatchesPointers",
                 [](TriggerEventSystemTest& f) { f.item("A", {540, 960}, true); }, ""},
        // The later sibling is on top, and the physics query says so first.
        PickCase{"Overlapping",
                 [](TriggerEventSystemTest& f) {
                   f.item("Under", {540, 960});
                   f.item("Over", {560, 960});
                 },
                 "Over"},
        PickCase{"SwitchedOffIsFrozen",
                 [](TriggerEventSystemTest& f) {
                   f.item("Under", {540, 960});
                   // Both items lie under the press point; the upper one is passed over when its
                   // component is off.
                   f.item("Over", {560, 960}).setEnabled(false);
                 },
                 "Under"},
        PickCase{"NoDraggable",
                 [](TriggerEventSystemTest& f) {
                   engine::GameObject& g = f.ctx.createObject("Plain", &f.canvasObject);
                   g.transform().setPosition({540, 960, 0});
                   g.addComponent<engine::BoxCollider2D>();
                 },
                 ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace core_test
