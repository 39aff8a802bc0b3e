#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/finger_set.h"
#include "engine/input/input_source.h"
#include "engine/input/input_types.h"

namespace engine {

class Context;
class GameObject;

// Plays a phone's input into a context, frame by frame, for tests. It is
// the input source while it lives and makes sure the pointer event system
// runs. Low-level calls (touchDown, touchMove, touchUp, the sensor setters)
// take effect at the next frame; the gesture helpers run the frames
// themselves at frameSeconds each.
class TestInputDriver : public InputSource {
 public:
  // A place on the screen: a point in pixels, an object (the centre of its
  // UI rectangle as drawn, or its position through the main camera) or an
  // object's name or path, looked up when the gesture starts.
  struct Target {
    Target(Vec2 p) : point(p), hasPoint(true) {}                 // NOLINT: a point reads as a target
    Target(const GameObject& g) : object(&g) {}                  // NOLINT
    Target(const char* n) : name(n) {}                           // NOLINT
    Target(std::string n) : name(std::move(n)) {}                // NOLINT
    Vec2 point{};
    bool hasPoint = false;
    const GameObject* object = nullptr;
    std::string name;
  };

  explicit TestInputDriver(Context& ctx);
  ~TestInputDriver() override;
  TestInputDriver(const TestInputDriver&) = delete;
  TestInputDriver& operator=(const TestInputDriver&) = delete;

  float frameSeconds = 1.0f / 60.0f;

  // The screen point of a target. An unknown name throws
  // std::invalid_argument naming it.
  Vec2 screenPoint(const Target& t) const;
  static Vec2 screenPointOf(const GameObject& g);

  // --- Frame by frame -----------------------------------------------------
  void touchDown(int fingerId, const Target& at);
  void touchMove(int fingerId, const Target& to);
  void touchUp(int fingerId);
  bool fingerDown(int fingerId) const;
  void setAcceleration(Vec3 g) { acceleration_ = g; }
  Vec3 acceleration() const { return acceleration_; }
  void setGyro(const GyroReading& r) { gyro_ = r; }
  void setOrientation(DeviceOrientation o) { orientation_ = o; }
  void setSystemLanguage(std::string name) { language_ = std::move(name); }
  void pressBack() { back_ = true; }
  void step(int frames = 1);
  void advance(float seconds);

  // --- Gestures -------------------------------------------------------------
  // Down in one frame, up in the next.
  void tap(const Target& at, int fingerId = 0);
  void hold(const Target& at, float seconds, int fingerId = 0);
  // Down at the first point, along the path (even speed) over seconds, up
  // at the last point.
  void drag(const std::vector<Target>& path, float seconds, int fingerId = 0);
  // Fingers 0 and 1 down together, held, up together.
  void twoFingers(const Target& a, const Target& b, float seconds);
  // Two fingers side by side around centre, their distance going from
  // fromPixels to toPixels over seconds.
  void pinch(const Target& centre, float fromPixels, float toPixels, float seconds);
  // The accelerometer swings by strength g left and right every frame, then
  // rests where it was.
  void shake(float seconds, float strength = 4);
  // The phone leans so that the accelerometer reads g, for at least a frame;
  // it stays so.
  void tilt(Vec3 g, float seconds = 0);
  void orientation(DeviceOrientation o);
  void backKey();

  void poll(InputFrame& frame) override;

 private:
  int framesFor(float seconds) const;

  Context* ctx_;
  FingerSet fingers_;
  Vec3 acceleration_{0, 0, -1};
  GyroReading gyro_;
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
  std::string language_ = "English";
  bool back_ = false;
};

}  // namespace engine
