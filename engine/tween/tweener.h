#pragma once

#include <cmath>
#include <functional>

#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Arithmetic the tweened value types share.
template <class T>
struct ValueOps;

template <>
struct ValueOps<float> {
  static float add(float a, float b) { return a + b; }
  static float sub(float a, float b) { return a - b; }
  static float mul(float a, float s) { return a * s; }
  static float length(float a) { return std::fabs(a); }
  static float round(float a) { return std::round(a); }
};
template <>
struct ValueOps<Vec2> {
  static Vec2 add(Vec2 a, Vec2 b) { return a + b; }
  static Vec2 sub(Vec2 a, Vec2 b) { return a - b; }
  static Vec2 mul(Vec2 a, float s) { return a * s; }
  static float length(Vec2 a) { return a.length(); }
  static Vec2 round(Vec2 a) { return {std::round(a.x), std::round(a.y)}; }
};
template <>
struct ValueOps<Vec3> {
  static Vec3 add(Vec3 a, Vec3 b) { return a + b; }
  static Vec3 sub(Vec3 a, Vec3 b) { return a - b; }
  static Vec3 mul(Vec3 a, float s) { return a * s; }
  static float length(Vec3 a) { return a.length(); }
  static Vec3 round(Vec3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
};
template <>
struct ValueOps<Color> {
  static Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
  static float length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
  static Color round(Color a) { return a; }
};

// Each component of an angle difference taken the short way round, in [-180, 180].
inline float shortestAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
inline Vec3 shortestAngles(Vec3 d) { return {shortestAngle(d.x), shortestAngle(d.y), shortestAngle(d.z)}; }

// A tween of one value of type T (float, Vec2, Vec3, Color) through a
// getter and a setter.
template <class T>
class Tweener final : public TweenChain<Tweener<T>> {
  using Ops = ValueOps<T>;
  using Base = TweenChain<Tweener<T>>;

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Special start-up of shortcut kinds (paths, jumps, shakes, added turns):
  // sets start and end itself and returns the distance for speed-based
  // timing, or a negative value to let the tweener measure it.
  using Startup = std::function<float(Tweener&)>;

  Tweener(TweenSystem& sys, Getter get, Setter set, T end, float duration)
      : Base(sys), get_(std::move(get)), set_(std::move(set)), end_(end) {
    this->duration_ = duration;
  }

  // Runs from the end value given at creation (or, relative, from the current
  // value plus it) to the current value, and shows the start value at once.
  Tweener& from(bool relative = false) { return fromValue(end_, relative); }
  // Runs from value to the current value.
  Tweener& from(T value, bool relative = false) { return fromValue(value, relative); }

  // Snaps the written values to whole numbers.
  Tweener& setSnapping(bool on = true) {
    snapping_ = on;
    return *this;
  }

  // Retargets a running tween: new start, end and (when positive) duration;
  // it plays again from its start without waiting its delay again. Safe to
  // call from the tween's own update callback.
  void changeValues(T start, T end, float newDuration = -1) {
    if (this->killed_) return;
    start_ = start;
    end_ = end;
    if (newDuration > 0) this->duration_ = newDuration;
    rewindRetargeted();
  }
  void changeEndValue(T end, float newDuration = -1, bool snapStartValue = false) {
    if (this->killed_ || !this->targetsAlive()) return;
    if (!this->started_ || snapStartValue) start_ = get_();
    changeValues(start_, end, newDuration);
  }

  T startValue() const { return start_; }
  T endValue() const { return end_; }

  // Shortcut kinds only.
  void setStartup(Startup s) { startupHook_ = std::move(s); }
  void setValues(T start, T end) {
    start_ = start;
    end_ = end;
  }
  void setWrapAngles(bool on) { wrapAngles_ = on; }

 protected:
  bool startup() override {
    float distance = -1;
    if (startupHook_) {
      if (isFrom_) logWarning("tween: this kind of tween cannot run as a from-tween");
      distance = startupHook_(*this);
    } else {
      if (!startSet_) start_ = get_();
      if (this->relative_ && !isFrom_) end_ = Ops::add(start_, end_);
    }
    if (wrapAngles_) end_ = Ops::add(start_, shortestAnglesOf(Ops::sub(end_, start_)));
    if (this->speedBased_ && !this->parent_) {
      if (distance < 0) distance = Ops::length(Ops::sub(end_, start_));
      const float speed = this->duration_;
      if (!(speed > 0)) {
        logWarning("tween: a speed of {} per second ends the tween at once", speed);
        this->duration_ = 0;
      } else {
        this->duration_ = distance / speed;
      }
    }
    return true;
  }

  void render(int loop, float position, SeekMode) override {
    // A jump, a retarget or a callback earlier in this frame may come after
    // the target went away: never write through a dead one.
    if (!this->targetsAlive()) return;
    const float d = this->duration_;
    float f = d > 0 ? position / d : 1.0f;
    if (this->loopType_ == LoopType::Yoyo && (loop & 1)) f = 1 - f;
    const T change = Ops::sub(end_, start_);
    T v = Ops::add(start_, Ops::mul(change, this->easeAt(f)));
    if (this->loopType_ == LoopType::Incremental && loop > 0)
      v = Ops::add(v, Ops::mul(change, static_cast<float>(loop)));
    if (snapping_) v = Ops::round(v);
    set_(v);
  }

 private:
  static T shortestAnglesOf(T d) {
    if constexpr (std::is_same_v<T, Vec3>)
      return shortestAngles(d);
    else if constexpr (std::is_same_v<T, float>)
      return shortestAngle(d);
    else
      return d;
  }

  Tweener& fromValue(T value, bool relative) {
    if (this->started_) {
      logWarning("tween: from() on a tween that already started is ignored");
      return *this;
    }
    isFrom_ = true;
    if (startupHook_) return *this;
    end_ = get_();
    start_ = relative ? Ops::add(end_, value) : value;
    startSet_ = true;
    set_(start_);
    return *this;
  }

  void rewindRetargeted() {
    this->started_ = true;
    startSet_ = true;
    ++this->generation_;
    this->complete_ = false;
    this->fullPosition_ = 0;
    this->delayElapsed_ = this->delay_;
    render(0, 0, SeekMode::Silent);
  }

  Getter get_;
  Setter set_;
  T start_{};
  T end_;
  Startup startupHook_;
  bool startSet_ = false;
  bool isFrom_ = false;
  bool snapping_ = false;
  bool wrapAngles_ = false;
};

}  // namespace engine::tween
