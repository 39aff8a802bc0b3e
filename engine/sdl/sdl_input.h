#pragma once

#include <SDL_events.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_source.h"
#include "engine/input/input_types.h"

namespace engine {

class Window;

// Input from the window, as a phone would give it:
//   left mouse button    the first finger (finger 0) while held
//   right mouse button   pins a held second finger (finger 1) where it is
//                        pressed; press again to lift it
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

  SdlInput(ToLogical mouse, ToLogical finger);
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

  void poll(InputFrame& frame) override;

  static constexpr int kMouseFinger = 0;
  static constexpr int kPinnedFinger = 1;
  static constexpr int kFirstTouchFinger = 2;
  static constexpr float kWheelPinchStart = 400;  // pixels between the fingers
  static constexpr float kWheelPinchStep = 40;    // per wheel notch
  static constexpr int kWheelReleaseFrames = 15;
  static constexpr int kShakeFrames = 30;
  static constexpr float kShakeStrength = 4;  // g
  static constexpr float kTilt = 0.5f;        // g along each held arrow's axis

 private:
  struct Finger {
    int id;
    Vec2 position;
    Vec2 reported;
    bool began = false;
    bool lifted = false;
  };
  struct Bound {
    SDL_FingerID sdl;
    int id;
  };
  Finger* finger(int id);
  void down(int id, Vec2 at);
  void move(int id, Vec2 to);
  void up(int id);
  void placeWheelFingers();

  ToLogical mouse_;
  ToLogical touch_;
  std::vector<Finger> fingers_;
  std::vector<Bound> bound_;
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
