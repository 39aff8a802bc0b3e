#pragma once

#include <vector>

#include "engine/context/system.h"
#include "engine/input/input_source.h"
#include "engine/input/input_types.h"

namespace engine {

class Context;

// The input state of one context, refreshed at the start of every frame
// from its source. The mouse is the first touch: its position follows touch
// 0 and stays where the last touch left it; its primary button is held
// while any finger is down.
//
// Systems that read input in the frame's beginFrame (the pointer event
// system, collider pointer callbacks) must be added after it: get it with
// Input::of(ctx) before adding them.
class Input : public System {
 public:
  // The context's input state, added on first use.
  static Input& of(Context& ctx);
  static Input& get();  // of the current context

  // Not owned; nullptr: no input (every finger lifts).
  void setSource(InputSource* source) { source_ = source; }
  InputSource* source() const { return source_; }

  void beginFrame() override;

  // Touches of this frame in the source's order.
  int touchCount() const { return static_cast<int>(frame_.touches.size()); }
  // The touch at index, or a touch with fingerId -1, phase Canceled and
  // position zero when there is none.
  Touch getTouch(int index) const;
  const std::vector<Touch>& touches() const { return frame_.touches; }

  Vec2 mousePosition() const { return mousePosition_; }
  // Only button 0 exists; others read false.
  bool getMouseButton(int button) const { return button == 0 && held_; }
  bool getMouseButtonDown(int button) const { return button == 0 && held_ && !wasHeld_; }
  bool getMouseButtonUp(int button) const { return button == 0 && !held_ && wasHeld_; }

  Vec3 acceleration() const { return frame_.acceleration; }
  bool gyroEnabled() const { return gyroEnabled_; }
  void setGyroEnabled(bool on) { gyroEnabled_ = on; }
  // Identity and zeros while the gyroscope is switched off.
  GyroReading gyro() const { return gyroEnabled_ ? frame_.gyro : GyroReading{}; }
  DeviceOrientation deviceOrientation() const { return frame_.orientation; }
  int deviceOrientationValue() const { return static_cast<int>(frame_.orientation); }
  bool backKeyDown() const { return frame_.backKeyDown; }
  const std::string& systemLanguage() const { return frame_.systemLanguage; }

  const InputFrame& frame() const { return frame_; }

 private:
  InputSource* source_ = nullptr;
  InputFrame frame_;
  std::vector<Touch> previous_;
  Vec2 mousePosition_{};
  bool held_ = false;
  bool wasHeld_ = false;
  bool gyroEnabled_ = false;
};

}  // namespace engine
