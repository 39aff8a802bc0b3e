/*
 * Presses a box through the simulated pointer, drags it and compares its final world position and
 * the number of start and end events with a table row. The fixture supplies the main camera and
 * the input driver, and the box gets a collider so that the pointer has something to hit. The same
 * three-point drag runs in each case, so the rows differ just by the start listener and the
 * enabled flag.
 */
#include "core/components/draggable_trigger.h"

#include <gtest/gtest.h>

#include <string>

#include "core/components/interaction_test_support.h"
#include "engine/physics/colliders_2d.h"

namespace core_test {
namespace {

using engine::Vec2;

// A box at (540, 960, 5) pressed at (560, 960) and dragged to (800, 500).
struct WorldDragCase {
  const char* name;
  bool shiftOnStart;  // a start listener moves the box 100 to the right
  bool switchedOff;
  Vec2 end;
  int started, ended;
};

class DraggableTriggerCases : public ComponentTest, public ::testing::WithParamInterface<WorldDragCase> {};

TEST_P(DraggableTriggerCases, DragsInWorldSpace) {
  const WorldDragCase& c = GetParam();
  engine::GameObject& g = thing("Box", {540, 960, 5});
  g.addComponent<engine::BoxCollider2D>().setSize({200, 200});
  auto& d = g.addComponent<DraggableTrigger>();
  int started = 0, ended = 0;
  d.DragStartedEvent.addListener([&] {
    ++started;
    // Moving the box inside the start event shows that the grab offset is taken after the
    // listeners ran. The box is then at 640 and the pointer was pressed at 560, an offset of 80,
    // so the drag to 800 ends at 880. Without the shift the offset is -20 and the end is 780.
    if (c.shiftOnStart) g.transform().setPosition(g.transform().position() + engine::Vec3{100, 0, 0});
  });
  d.DragEndedEvent.addListener([&] { ++ended; });
  d.setEnabled(!c.switchedOff);
  frame();
  if (!c.switchedOff) {
    EXPECT_EQ(d.cam.get(), camera);
  }
  input.drag({Vec2{560, 960}, Vec2{700, 700}, Vec2{800, 500}}, 0.3f);
  expectNear(at(g), c.end);
  // The drag works in x and y and must keep the depth of 5, although the camera sits at z -10.
  EXPECT_EQ(g.transform().position().z, 5.0f);
  EXPECT_EQ(started, c.started);
  EXPECT_EQ(ended, c.ended);
}

INSTANTIATE_TEST_SUITE_P(Table, DraggableTriggerCases,
                         ::testing::Values(WorldDragCase{"KeepsTheGrabOffset", false, false, {780, 500}, 1, 1},
                                           WorldDragCase{"StartListenerShiftsTheGrab", true, false, {880, 500}, 1, 1},
                                           WorldDragCase{"SwitchedOff", false, true, {540, 960}, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace core_test
