#pragma once

#include <SDL_events.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/finger_set.h"
#include "engine/input/input_source.h"
#include "engine/input/input_types.h"

namespace engine {

class Window;

// Input from the window, as a phone would give it:
//   left mouse button    the first finger (finger 0) while held
//   right mouse button   pins one more held finger where it is pressed
//                        (fingers 1, 2, ...); pressed on a pinned finger it
//                        lifts that one
//   Shift + left drag    moves the pinned finger nearest the pointer; it
//                        stays held where the button is let go
//   mouse wheel          pinches two fingers around the pointer (released
//                        a quarter second after the wheel stops)
//   touch screen         every finger, as itself
//   Escape, Backspace    the back key
//   0 .. 6               turn the phone (device orientation 0 .. 6)
//   arrow keys           tilt the phone while held (accelerometer)
//   S                    shake the phone for half a second
//   H                    home: send the app to the background
class SdlInput : public InputSource {
 public:
  // Maps a window point (y down) or a finger's 0..1 position to logical
  // screen pixels (y up).
  using ToLogical = std::function<Vec2(Vec2)>;

  // screen: the logical screen's size. A press beyond it (on the bars
  // around a window of another shape) touches nothing, and a held finger
  // stops at its edge, as on a phone.
  SdlInput(ToLogical mouse, ToLogical finger, Vec2 screen = {1080, 1920});
  explicit SdlInput(const Window& window);

  // The text of the key list, for --help and the README.
  static const char* keysHelp();

  // Takes one SDL event. True when it was the player's input (a press,
  // a key, a touch, the wheel), which is what resumes after a URL open.
  bool handle(const SDL_Event& e);
  // Set by the home key; the front end minimises the window and clears it.
  bool takeHomeRequest();

  void setSystemLanguage(std::string name) { language_ = std::move(name); }
  Vec3 tiltAcceleration() const;
  bool fingerDown(int id) const;
  // Where the pinned fingers are held, in logical pixels, in pinning order.
  std::vector<Vec2> pinnedFingers() const;

  void poll(InputFrame& frame) override;

  static constexpr int kMouseFinger = 0;
  static constexpr int kPinnedFinger = 1;  // the first pinned one, and the wheel's second finger
  static constexpr int kMaxPinned = 9;
  static constexpr int kFirstTouchFinger = kPinnedFinger + kMaxPinned;
  static constexpr float kPinReach = 60;  // pixels: a right click this near a pinned finger lifts it
  static constexpr float kWheelPinchStart = 400;  // pixels between the fingers
  static constexpr float kWheelPinchStep = 40;    // per wheel notch
  static constexpr int kWheelReleaseFrames = 15;
  static constexpr int kShakeFrames = 30;
  static constexpr float kShakeStrength = 4;  // g
  static constexpr float kTilt = 0.5f;        // g along each held arrow's axis

 private:
  struct Bound {
    SDL_FingerID sdl;
    int id;
  };
  void down(int id, Vec2 at);
  void move(int id, Vec2 to);
  void up(int id);
  void placeWheelFingers();
  bool onScreen(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x <= screen_.x && p.y <= screen_.y; }
  int freeId(int from) const;
  // The pinned finger nearest p, and its distance; -1 when none is pinned.
  int nearestPinned(Vec2 p, float* distance) const;

  ToLogical mouse_;
  ToLogical touch_;
  Vec2 screen_;
  FingerSet fingers_;
  std::vector<Bound> bound_;
  std::vector<int> pinned_;
  int moving_ = -1;  // the pinned finger a Shift + left drag moves
  bool shift_ = false;
  Vec2 pointer_{};
  bool wheelPinch_ = false;
  float wheelDistance_ = kWheelPinchStart;
  Vec2 wheelCentre_{};
  int wheelIdle_ = 0;
  int shakeLeft_ = 0;
  bool left_ = false, right_ = false, upKey_ = false, downKey_ = false;
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
  bool back_ = false;
  bool home_ = false;
  std::string language_ = "English";
};

}  // namespace engine
