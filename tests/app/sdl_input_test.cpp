// The window's mouse, touch and keys as a phone's input.
#include "engine/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

// Events go straight into handle() with no window open, and each poll() stands for one frame.
// Phases depend on what was sent since the poll before, so adding or removing a poll changes what
// the later lines of a test see.
class SdlInputTest : public testing::Test {
 protected:
  // The window is the logical screen at half size: window (x, y) is logical
  // (2x, 1920 - 2y).
  SdlInput in{[](Vec2 p) { return Vec2{p.x * 2, 1920 - p.y * 2}; }, [](Vec2 n) { return Vec2{n.x * 1080, 1920 - n.y * 1920}; }};

  // Starts from a fresh InputFrame each time, so no touch or key of an earlier frame can show up
  // in the result.
  InputFrame poll() {
    InputFrame f;
    in.poll(f);
    return f;
  }
  // SDL_Event is a union: a motion must fill e.motion and a press or release e.button, or handle()
  // would read the wrong fields. For a motion the button argument is ignored.
  bool send(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, int x = 0, int y = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    return in.handle(e);
  }
  // Only the key symbol is filled in, not the modifier bits, so a test holds Shift by sending its
  // key down and lets go with down = false.
  bool key(SDL_Keycode k, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return in.handle(e);
  }
  void wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    in.handle(e);
  }
  // x and y are shares of the window counted from its top left; above 1 is beyond the right or
  // bottom edge.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    in.handle(e);
  }
};

// Window (100, 200) becomes logical (2 * 100, 1920 - 2 * 200) = (200, 1520).
TEST_F(SdlInputTest, MouseIsTheFirstFingerInLogicalPixels) {
  EXPECT_TRUE(send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  InputFrame f = poll();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].fingerId, SdlInput::kMouseFinger);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(f.touches[0].position, (Vec2{200, 1520}));
  EXPECT_FALSE(send(SDL_MOUSEMOTION, 0, 110, 200));
  f = poll();
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(f.touches[0].position, (Vec2{220, 1520}));
  // Nothing was sent since the last poll, so the held finger is reported again, now without
  // movement.
  EXPECT_EQ(poll().touches[0].phase, TouchPhase::Stationary);
  send(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 200);
  EXPECT_EQ(poll().touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(poll().touches.empty());
  // Moving without a button held touches nothing.
  send(SDL_MOUSEMOTION, 0, 50, 50);
  EXPECT_TRUE(poll().touches.empty());
}

TEST_F(SdlInputTest, APressBesideTheScreenTouchesNothingAndAHeldFingerStopsAtItsEdge) {
  // Window x 600 is logical 1200, beyond the screen's 1080.
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 600, 100);
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 100);
  // 1.2 of the width is logical 1296, so this finger also lands outside.
  finger(SDL_FINGERDOWN, 5, 1.2f, 0.5f);
  EXPECT_TRUE(poll().touches.empty());
  send(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 100);
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 100);
  // The press at logical x 1000 was inside, so the finger is held; the move to logical (1200,
  // 2020) is then clamped on both axes instead of dropping it.
  send(SDL_MOUSEMOTION, 0, 600, -50);
  InputFrame f = poll();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].position, (Vec2{1080, 1920}));
}

// Both events arrive before the first poll, so the release has to wait a frame; otherwise the game
// would never see the tap begin.
TEST_F(SdlInputTest, AClickWithinOneFrameStillBeginsAndEnds) {
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
  send(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
  EXPECT_EQ(poll().touches.at(0).phase, TouchPhase::Began);
  EXPECT_EQ(poll().touches.at(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(poll().touches.empty());
}

// The touches of a frame by finger id.
const Touch* touch(const InputFrame& f, int id) {
  // The result points into f.touches, so fetch it again after f is assigned the next frame.
  for (const Touch& t : f.touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

TEST_F(SdlInputTest, RightButtonPinsAnotherHeldFingerEachTimeAndLiftsTheOneItIsPressedOn) {
  auto right = [&](int x, int y) {
    send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y);
    send(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x, y);
  };
  // The two clicks are far enough apart to pin two fingers, whose ids count up from kPinnedFinger.
  right(100, 100);
  right(300, 100);
  InputFrame f = poll();
  ASSERT_EQ(f.touches.size(), 2u);
  ASSERT_TRUE(touch(f, SdlInput::kPinnedFinger));
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger)->position, (Vec2{200, 1720}));
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger)->phase, TouchPhase::Began);
  ASSERT_TRUE(touch(f, SdlInput::kPinnedFinger + 1));
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger + 1)->position, (Vec2{600, 1720}));
  // The mouse is a third finger; the pinned ones stay where they were while it moves.
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 300);
  send(SDL_MOUSEMOTION, 0, 320, 300);
  f = poll();
  ASSERT_EQ(f.touches.size(), 3u);
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger)->phase, TouchPhase::Stationary);
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger)->position, (Vec2{200, 1720}));
  EXPECT_EQ(touch(f, SdlInput::kMouseFinger)->position, (Vec2{640, 1320}));
  // A right click near the first pinned finger lifts that one only.
  right(110, 105);
  // The click is at logical (220, 1710), only 20 and 10 pixels off the finger at (200, 1720), so
  // it counts as pressed on it. The other pinned finger is 380 pixels away.
  f = poll();
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger)->phase, TouchPhase::Ended);
  EXPECT_FALSE(in.fingerDown(SdlInput::kPinnedFinger));
  EXPECT_TRUE(in.fingerDown(SdlInput::kPinnedFinger + 1));
  EXPECT_TRUE(in.fingerDown(SdlInput::kMouseFinger));
  EXPECT_EQ(in.pinnedFingers(), (std::vector<Vec2>{{600, 1720}}));
  // The freed finger is pinned again next; no more than the most at once.
  right(50, 400);
  // The freed id is taken again although the one after it is still held, so ids do not simply
  // count up.
  EXPECT_TRUE(in.fingerDown(SdlInput::kPinnedFinger));
  // The clicks are 80 logical pixels apart, so that each asks for a new finger instead of lifting
  // the one before. The count stops at kMaxPinned.
  for (int i = 0; i < SdlInput::kMaxPinned + 3; ++i) right(40 * i, 600);
  EXPECT_EQ(in.pinnedFingers().size(), static_cast<size_t>(SdlInput::kMaxPinned));
}

TEST_F(SdlInputTest, ShiftAndLeftDragMoveTheNearestPinnedFingerWhichStaysHeld) {
  // Without a pinned finger Shift changes nothing.
  key(SDLK_LSHIFT);
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
  EXPECT_TRUE(in.fingerDown(SdlInput::kMouseFinger));
  send(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
  key(SDLK_LSHIFT, false);
  // The click above needs two frames, Began and then Ended; with both taken here, the next part
  // starts without touches.
  poll();
  poll();

  // No right button release is sent here: the press alone pins.
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100);  // logical 200, 1720
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 500);  // logical 800, 920
  poll();
  key(SDLK_RSHIFT);
  // Logical (780, 940), close to the second pinned finger at (800, 920) and far from the first, so
  // the second one is picked up.
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 390, 490);
  send(SDL_MOUSEMOTION, 0, 420, 450);
  InputFrame f = poll();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_FALSE(touch(f, SdlInput::kMouseFinger));
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger)->phase, TouchPhase::Stationary);
  // It keeps its offset to the pointer: moved by the pointer's move.
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger + 1)->phase, TouchPhase::Moved);
  // The pointer went 30 right and 40 up in the window, which is (+60, +80) in logical pixels:
  // (800, 920) becomes (860, 1000), not the pointer's own (840, 1020).
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger + 1)->position, (Vec2{860, 1000}));
  send(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 420, 450);
  key(SDLK_RSHIFT, false);
  // With the button up, the pointer no longer drags the finger along.
  send(SDL_MOUSEMOTION, 0, 200, 200);
  f = poll();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(touch(f, SdlInput::kPinnedFinger + 1)->phase, TouchPhase::Stationary);
  EXPECT_EQ(in.pinnedFingers(), (std::vector<Vec2>{{200, 1720}, {860, 1000}}));
  // Without Shift the left button is the mouse finger again.
  send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 200);
  f = poll();
  ASSERT_EQ(f.touches.size(), 3u);
  EXPECT_EQ(touch(f, SdlInput::kMouseFinger)->phase, TouchPhase::Began);
  // The wheel does not pinch while fingers are pinned.
  send(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 200);
  // Takes the mouse finger's Ended frame, so that the count below holds the two pinned fingers
  // alone.
  poll();
  wheel(2);
  EXPECT_EQ(poll().touches.size(), 2u);
}

TEST_F(SdlInputTest, WheelPinchesAroundThePointerAndLetsGoWhenItStops) {
  // A wheel event is sent without a position, so the pinch's centre comes from the last motion,
  // even with no button held.
  send(SDL_MOUSEMOTION, 0, 270, 480);  // logical 540, 960
  wheel(2);
  InputFrame f = poll();
  ASSERT_EQ(f.touches.size(), 2u);
  float d0 = Vec2::distance(f.touches[0].position, f.touches[1].position);
  // The first notches both open the pinch and count: the two fingers start kWheelPinchStart apart
  // and each notch adds a step.
  EXPECT_FLOAT_EQ(d0, SdlInput::kWheelPinchStart + 2 * SdlInput::kWheelPinchStep);
  EXPECT_EQ((f.touches[0].position + f.touches[1].position) * 0.5f, (Vec2{540, 960}));
  wheel(-3);
  f = poll();
  EXPECT_FLOAT_EQ(Vec2::distance(f.touches[0].position, f.touches[1].position), d0 - 3 * SdlInput::kWheelPinchStep);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
  // The frame of the last notch does not count: the fingers stay down for kWheelReleaseFrames - 1
  // more polls, and the next one reports them as Ended.
  for (int i = 0; i < SdlInput::kWheelReleaseFrames - 1; ++i) EXPECT_EQ(poll().touches.size(), 2u);
  f = poll();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(poll().touches.empty());
}

TEST_F(SdlInputTest, TouchScreenFingersAreTouchesOfTheirOwn) {
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f);
  InputFrame f = poll();
  ASSERT_EQ(f.touches.size(), 2u);
  // 0.25 of the height from the top is 480 pixels down, so y is 1920 - 480 = 1440.
  EXPECT_EQ(f.touches[0].position, (Vec2{540, 1440}));
  EXPECT_NE(f.touches[0].fingerId, f.touches[1].fingerId);
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  f = poll();
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);
  EXPECT_EQ(poll().touches.size(), 1u);
}

TEST_F(SdlInputTest, KeysForBackOrientationTiltShakeAndHome) {
  EXPECT_TRUE(key(SDLK_ESCAPE));
  // Back is reported for one frame per key press, although the key's release is never sent.
  EXPECT_TRUE(poll().backKeyDown);
  EXPECT_FALSE(poll().backKeyDown);
  key(SDLK_BACKSPACE);
  EXPECT_TRUE(poll().backKeyDown);

  key(SDLK_3);
  EXPECT_EQ(poll().orientation, DeviceOrientation::LandscapeLeft);
  key(SDLK_6);
  EXPECT_EQ(poll().orientation, DeviceOrientation::FaceDown);

  // The device still counts as face down from the key above, yet gravity is at rest: orientation
  // and acceleration are set separately.
  EXPECT_EQ(poll().acceleration, (Vec3{0, 0, -1}));
  key(SDLK_RIGHT);
  key(SDLK_UP);
  Vec3 a = poll().acceleration;
  EXPECT_FLOAT_EQ(a.x, SdlInput::kTilt);
  EXPECT_FLOAT_EQ(a.y, SdlInput::kTilt);
  // Tilting turns gravity instead of adding to it, so z shrinks as x and y grow and the length
  // stays 1.
  EXPECT_NEAR(a.length(), 1, 1e-5);
  key(SDLK_RIGHT, false);
  key(SDLK_UP, false);
  EXPECT_EQ(poll().acceleration, (Vec3{0, 0, -1}));

  key(SDLK_s);
  float lo = 0, hi = 0;
  // One key press shakes for kShakeFrames polls and has to swing to both sides within them; the
  // poll after that is at rest again.
  for (int i = 0; i < SdlInput::kShakeFrames; ++i) {
    float x = poll().acceleration.x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_FLOAT_EQ(lo, -SdlInput::kShakeStrength);
  EXPECT_FLOAT_EQ(hi, SdlInput::kShakeStrength);
  EXPECT_EQ(poll().acceleration, (Vec3{0, 0, -1}));

  EXPECT_FALSE(in.takeHomeRequest());
  key(SDLK_h);
  // Asking also clears the request, so one key press gives one answer of true.
  EXPECT_TRUE(in.takeHomeRequest());
  EXPECT_FALSE(in.takeHomeRequest());
}

}  // namespace
}  // namespace engine::test
