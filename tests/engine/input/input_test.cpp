/*
 * Drives the input state with simulated fingers and sensors and checks what game code sees. Driver
 * calls queue events, and a step runs a frame in which the probe's Update takes a snapshot; the
 * tests compare those snapshots and the input object itself. Longer gestures such as drag, pinch
 * and shake run their frames themselves, so the tests note the snapshot count beforehand and index
 * from there.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Keeps what the game saw of the input in every frame's Update.
class Probe : public Component {
 public:
  // Held by value, so a snapshot still shows its own frame after the input state has moved on.
  struct Seen {
    std::vector<Touch> touches;
    Vec2 mouse;
    bool down, held, up;
    Vec3 acceleration;
    int orientation;
    bool back;
  };
  std::vector<Seen> frames;
  void Update() override {
    // Looks the input up as game code does, without being handed the context.
    Input& in = Input::get();
    frames.push_back({in.touches(), in.mousePosition(), in.getMouseButtonDown(0), in.getMouseButton(0),
                      in.getMouseButtonUp(0), in.acceleration(), in.deviceOrientationValue(), in.backKeyDown()});
  }
};

class InputTest : public ::testing::Test {
 protected:
  Context ctx;
  TestInputDriver driver{ctx};
  Probe& probe = ctx.createObject("Probe").addComponent<Probe>();
  Input& in = Input::of(ctx);
  // This also guarantees one snapshot, without which last() would read the back of an empty
  // vector.
  void SetUp() override { driver.step(); }  // the probe starts
  Probe::Seen last() const { return probe.frames.back(); }
};

TEST_F(InputTest, TouchPhasesDeltasAndTheMouse) {
  driver.touchDown(0, Vec2{100, 200});
  driver.step();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{0, 0}));
  EXPECT_EQ(last().mouse, (Vec2{100, 200}));
  EXPECT_TRUE(last().down && last().held && !last().up);

  // A step without new events turns Began into Stationary, and the button goes from pressed to
  // merely held.
  driver.step();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(last().down);
  EXPECT_TRUE(last().held);

  driver.touchMove(0, Vec2{130, 160});
  driver.step();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  // The delta is the new position less the old: 130 - 100 = 30 and 160 - 200 = -40.
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{30, -40}));

  // A second finger: touch 1; the mouse still follows touch 0, and lifting
  // one finger of two is no button release.
  driver.touchDown(7, Vec2{900, 900});
  driver.step();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.getTouch(1).fingerId, 7);
  EXPECT_EQ(last().mouse, (Vec2{130, 160}));
  driver.touchUp(0);
  driver.step();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(last().up);
  // An ended touch is still listed in the frame it ends and gone in the next, when finger 7 moves
  // from index 1 to index 0. Indices shift like this, while finger ids stay.
  driver.step();
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(last().mouse, (Vec2{900, 900}));  // now the first touch

  driver.touchUp(7);
  driver.step();
  // The last finger has lifted, so this time the button is released; the flag lasts one frame.
  EXPECT_TRUE(last().up);
  EXPECT_FALSE(last().held);
  driver.step();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(last().up);
  EXPECT_EQ(last().mouse, (Vec2{900, 900}));  // stays where the finger left
}

TEST_F(InputTest, TouchIndicesOutOfRangeReadAsNoTouch) {
  driver.touchDown(0, Vec2{10, 10});
  driver.step();
  // One finger is down, so index 0 alone is valid: these are one below, one past the end and far
  // past it.
  for (int index : {-1, 1, 5}) {
    Touch t = in.getTouch(index);
    EXPECT_FALSE(t.valid()) << index;
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_FALSE(t.down());
  }
  EXPECT_TRUE(in.getTouch(0).valid());
}

TEST_F(InputTest, AFingerLiftedBeforeAnyFrameStillBeginsAndEnds) {
  driver.touchDown(0, Vec2{10, 10});
  // Press and release are queued before the same step. The release is held back a frame, so that
  // game code sees Began and then Ended and cannot miss the tap.
  driver.touchUp(0);
  driver.step();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  driver.step();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  driver.step();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, SensorsOrientationBackKeyAndLanguage) {
  EXPECT_EQ(in.acceleration(), (Vec3{0, 0, -1}));
  EXPECT_EQ(in.deviceOrientation(), DeviceOrientation::Portrait);

  // tilt runs its frames itself, which is why the probe has the new value without a step here.
  driver.tilt({0.5f, -0.5f, -0.7f}, 0.5f);
  EXPECT_EQ(last().acceleration, (Vec3{0.5f, -0.5f, -0.7f}));
  driver.step();
  EXPECT_EQ(in.acceleration(), (Vec3{0.5f, -0.5f, -0.7f}));  // it stays tilted

  GyroReading r;
  r.rotationRate = {1, 2, 3};
  r.attitude = Quat::euler({0, 0, 90});
  driver.setGyro(r);
  driver.step();
  EXPECT_EQ(in.gyro().rotationRate, (Vec3{0, 0, 0}));  // switched off
  // The reading set earlier was kept while the gyro was off, so enabling it shows the values at
  // once, with no further frame.
  in.setGyroEnabled(true);
  EXPECT_EQ(in.gyro().rotationRate, (Vec3{1, 2, 3}));
  EXPECT_EQ(in.gyro().attitude, r.attitude);

  driver.orientation(DeviceOrientation::LandscapeLeft);
  // The game sees the orientation as a number here; 3 is LandscapeLeft.
  EXPECT_EQ(last().orientation, 3);

  driver.backKey();
  EXPECT_TRUE(last().back);
  driver.step();
  EXPECT_FALSE(last().back);  // only the frame it went down

  driver.setSystemLanguage("Turkish");
  driver.step();
  EXPECT_EQ(in.systemLanguage(), "Turkish");
}

TEST_F(InputTest, ShakeSwingsTheAccelerometerAndComesToRest) {
  size_t first = probe.frames.size();
  driver.shake(0.1f, 4);
  // At 60 frames a second 0.1 s is six frames. The assertion also guards the indexing below.
  ASSERT_GE(probe.frames.size() - first, 6u);
  // The swing goes along x and changes sign each frame, while the resting -1 on z stays.
  EXPECT_EQ(probe.frames[first].acceleration, (Vec3{4, 0, -1}));
  EXPECT_EQ(probe.frames[first + 1].acceleration, (Vec3{-4, 0, -1}));
  EXPECT_EQ(last().acceleration, (Vec3{0, 0, -1}));
}

TEST_F(InputTest, DragFollowsThePathAtEvenSpeed) {
  size_t first = probe.frames.size();
  // An L: 300 pixels right, then 300 up, over 0.5 s (30 frames).
  driver.drag({Vec2{100, 100}, Vec2{400, 100}, Vec2{400, 400}}, 0.5f);
  std::vector<Vec2> seen;
  // at(0) throws if a frame has no touch, so the finger must be down throughout the drag.
  for (size_t i = first; i < probe.frames.size(); ++i) seen.push_back(probe.frames[i].touches.at(0).position);
  ASSERT_EQ(seen.size(), 32u);  // press, 30 moves, release
  EXPECT_EQ(seen.front(), (Vec2{100, 100}));
  EXPECT_EQ(probe.frames[first].touches[0].phase, TouchPhase::Began);
  // The path is 600 pixels long, so each of the 30 moves covers 20. Entry 0 is the press, and
  // after 15 moves the finger has gone 300 pixels, which is the corner.
  EXPECT_NEAR(seen[15].x, 400, 1e-3f);  // the corner, half-way
  EXPECT_NEAR(seen[15].y, 100, 1e-3f);
  EXPECT_EQ(seen.back(), (Vec2{400, 400}));
  EXPECT_EQ(probe.frames.back().touches[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, PinchAndTwoFingers) {
  size_t first = probe.frames.size();
  driver.pinch(Vec2{540, 960}, 100, 300, 0.25f);
  // Needs both touches in frame i, since at() throws otherwise.
  auto distance = [&](size_t i) {
    auto& t = probe.frames[i].touches;
    return Vec2::distance(t.at(0).position, t.at(1).position);
  };
  EXPECT_NEAR(distance(first), 100, 1e-3f);
  EXPECT_EQ(probe.frames[first].touches[1].phase, TouchPhase::Began);
  EXPECT_NEAR(distance(probe.frames.size() - 1), 300, 1e-3f);
  EXPECT_EQ(in.touchCount(), 2);  // both end in the last frame
  driver.step();
  EXPECT_EQ(in.touchCount(), 0);

  first = probe.frames.size();
  driver.twoFingers(Vec2{100, 100}, Vec2{900, 100}, 0.5f);
  for (size_t i = first; i < probe.frames.size(); ++i) EXPECT_EQ(probe.frames[i].touches.size(), 2u);
  // Unlike a drag, the press counts as one of the held frames: 0.5 s gives 30, and the release
  // makes 31.
  EXPECT_EQ(probe.frames.size() - first, 31u);  // 30 held frames, then the release
}

TEST_F(InputTest, TargetsByObjectNameAndThroughTheMainCamera) {
  GameObject& canvas = ctx.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& button = ctx.createObject("Play", &canvas);
  button.transform().setAnchoredPosition({100, -200});
  // The anchored position counts from the middle of the screen, (540, 960): 540 + 100 = 640 and
  // 960 - 200 = 760. A bare name and a path find the same object.
  EXPECT_EQ(driver.screenPoint("Play"), (Vec2{640, 760}));
  EXPECT_EQ(driver.screenPoint("Canvas/Play"), (Vec2{640, 760}));
  EXPECT_THROW(driver.screenPoint("Nowhere"), std::invalid_argument);

  GameObject& cam = ctx.createObject("Main Camera");
  cam.setTag("MainCamera");
  // Half the view's height is 960 units, so one world unit is one pixel, and the rock at (100, 50)
  // lands at (640, 1010).
  cam.addComponent<Camera>().setOrthographicSize(960);
  cam.transform().setPosition({0, 0, -10});
  GameObject& rock = ctx.createObject("Rock");
  rock.transform().setPosition({100, 50, 0});
  Vec2 p = driver.screenPoint(rock);
  EXPECT_NEAR(p.x, 640, 1e-2f);
  EXPECT_NEAR(p.y, 1010, 1e-2f);

  driver.tap("Play");
  // Finger 3 was never pressed, and lifting a finger that is not down is an error.
  EXPECT_THROW(driver.touchUp(3), std::logic_error);
}

}  // namespace
}  // namespace engine
