/*
 * Checks which mouse callbacks colliders receive, and in what order, when touches go down, move
 * and lift. The fixture sets up a camera whose units match screen pixels, and boxes whose
 * MouseRecorder components write into one shared log. Tests step the context once before touching,
 * play a gesture through TestInputDriver, then compare the log as a whole, so an extra, missing or
 * misplaced callback fails them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/physics/collider_pointer.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/camera.h"

namespace engine::test {
namespace {

// Writes "<object>:<callback>" for each mouse callback.
class MouseRecorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnMouseDown() override { note("down"); }
  void OnMouseDrag() override { note("drag"); }
  void OnMouseUp() override { note("up"); }
  void OnMouseEnter() override { note("enter"); }
  void OnMouseExit() override { note("exit"); }

 private:
  // The number of drag callbacks depends on how many frames a gesture takes, so repeats are
  // folded. Only a line equal to the one just before is dropped: drag, exit, drag stays three
  // lines.
  void note(const char* what) {
    if (!log) return;
    std::string line = name() + ":" + what;
    // Runs of drags read as one line.
    if (what == std::string("drag") && !log->empty() && log->back() == line) return;
    log->push_back(line);
  }
};

// A camera over a world where one unit is one screen pixel, (0, 0) at the
// screen centre; boxes of 100 x 100.
class ColliderPointerTest : public ::testing::Test {
 protected:
  Context ctx;
  TestInputDriver input{ctx};
  std::vector<std::string> log;

  ColliderPointerTest() {
    GameObject& cam = ctx.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    // The size is half the view's height, so the view is 1920 units high and world (0, 0) lands on
    // screen y 960, the offset that screen() adds.
    cam.addComponent<Camera>().setOrthographicSize(960);
  }

  // The camera stands at z -10 in front of the boxes, so of two boxes at the same place the one
  // with the smaller z is nearer to it.
  GameObject& box(const std::string& name, Vec2 at, float z = 0) {
    GameObject& g = ctx.createObject(name);
    g.transform().setPosition({at.x, at.y, z});
    g.addComponent<BoxCollider2D>().setSize({100, 100});
    g.addComponent<MouseRecorder>().log = &log;
    return g;
  }
  // Screen point of a world point.
  static Vec2 screen(Vec2 world) { return {world.x + 540, world.y + 960}; }
};

struct Gesture {
  const char* name;
  std::vector<Vec2> path;  // world points; one point is a tap
  std::vector<std::string> expected;
};

class ColliderPointerGestures : public ColliderPointerTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(ColliderPointerGestures, CallbacksComeInOrder) {
  box("A", {0, 0});
  box("B", {300, 0});
  ctx.step(1.0f / 60);
  // Targets are built from screen points, as the input works in pixels while the table lists world
  // points.
  std::vector<TestInputDriver::Target> path;
  for (Vec2 p : GetParam().path) path.emplace_back(screen(p));
  if (path.size() == 1)
    input.tap(path[0]);
  else
    input.drag(path, 0.5f);
  // The extra frames let the exit after the release arrive. With the finger gone, neither a
  // pressed nor a hovered object may remain.
  input.step(2);
  EXPECT_EQ(log, GetParam().expected);
  EXPECT_EQ(ColliderPointer::of(ctx).pressed(), nullptr);
  EXPECT_EQ(ColliderPointer::of(ctx).hovered(), nullptr);
}

// A covers x from -50 to 50 and B from 250 to 350, so a drag from 0 to 300 crosses a gap where
// nothing is hovered. B is entered and left but gets neither down nor up, because the press
// belongs to A. SlideOverA shows the reverse: a press that began on empty ground brings A no drag.
INSTANTIATE_TEST_SUITE_P(
    Table, ColliderPointerGestures,
    ::testing::Values(
        Gesture{"TapOnA", {{10, 10}}, {"A:enter", "A:down", "A:up", "A:exit"}},
        Gesture{"TapOnNothing", {{-300, 0}}, {}},
        // Drags keep going to the pressed object; the release too.
        Gesture{"DragFromAOntoB",
                {{0, 0}, {300, 0}},
                {"A:enter", "A:down", "A:drag", "A:exit", "A:drag", "B:enter", "A:drag", "A:up", "B:exit"}},
        // A finger that comes over an object while held enters it but never presses it.
        Gesture{"SlideOverA", {{-300, 0}, {0, 0}, {-300, 0}}, {"A:enter", "A:exit"}},
        Gesture{"DragOffAndBack",
                {{0, 0}, {0, 400}, {0, 0}},
                {"A:enter", "A:down", "A:drag", "A:exit", "A:drag", "A:enter", "A:drag", "A:up", "A:exit"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ColliderPointerTest, OnlyTheTopmostColliderAndSwitchedOnComponentsHearIt) {
  GameObject& back = box("Back", {0, 0}, 5);
  GameObject& front = box("Front", {0, 0}, 1);  // nearer the camera
  // This second recorder shares the log, so if it were called while switched off, the Front lines
  // would appear twice.
  auto& off = front.addComponent<MouseRecorder>();
  off.log = &log;
  off.setEnabled(false);
  ctx.step(1.0f / 60);
  input.tap(screen({0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"Front:enter", "Front:down", "Front:up", "Front:exit"}));

  // With the front collider switched off the back one is hit.
  log.clear();
  front.getComponent<BoxCollider2D>()->setEnabled(false);
  input.tap(screen({0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"Back:enter", "Back:down", "Back:up", "Back:exit"}));
  (void)back;
}

TEST_F(ColliderPointerTest, ReleaseReachesThePressedObjectEvenWhenTheFingerLeftTheScreenPoint) {
  box("A", {0, 0});
  ctx.step(1.0f / 60);
  input.touchDown(0, screen({0, 0}));
  input.step();
  // (400, 400) lies outside A, so hovering ends with an exit while the press goes on. The later up
  // still goes to A, without a second exit.
  input.touchMove(0, screen({400, 400}));
  input.step();
  input.touchUp(0);
  input.step();
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:drag", "A:up"}));
}

TEST_F(ColliderPointerTest, AnObjectHiddenWhileHeldGetsNoMoreCallbacks) {
  GameObject& a = box("A", {0, 0});
  ctx.step(1.0f / 60);
  input.touchDown(0, screen({0, 0}));
  input.step();
  // Hiding the object ends both its press and its hover silently: not even an exit or an up is
  // reported.
  a.setActive(false);
  input.step();
  input.touchUp(0);
  input.step();
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down"}));
}

TEST_F(ColliderPointerTest, NoMainCameraNoCallbacks) {
  box("A", {0, 0});
  // The camera object itself stays; only its tag is taken away. The tap is at the pixel of world
  // (0, 0), right over A, so a found camera would bring callbacks.
  ctx.find("Main Camera")->setTag("Untagged");
  ctx.step(1.0f / 60);
  input.tap(Vec2{540, 960});
  EXPECT_TRUE(log.empty());
}

TEST_F(ColliderPointerTest, ACallbackThatDestroysItsObjectEndsItsCallbacks) {
  GameObject& a = box("A", {0, 0});
  struct Destroyer : Component {
    // Destroys the object from inside its own callback, while the press is just being reported.
    // The box's recorder was added earlier and still notes the down; no drag, up or exit may
    // follow.
    void OnMouseDown() override { context().destroy(gameObject()); }
  };
  a.addComponent<Destroyer>();
  ctx.step(1.0f / 60);
  input.touchDown(0, screen({0, 0}));
  input.step(2);
  input.touchUp(0);
  input.step();
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down"}));
}

}  // namespace
}  // namespace engine::test
