#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace engine {
class Object;
}

namespace engine::tween {

class Sequence;
class TweenSystem;

enum class LoopType {
  Restart,      // each repetition starts again from the start value
  Yoyo,         // back and forth
  Incremental,  // each repetition goes on from where the last one ended
};

// How far a move of the playhead reaches out: an update fires every
// callback, a jump (complete, goTo) only the tween's own completion, a silent
// move (rewinds inside a sequence) nothing.
enum class SeekMode { Update, Jump, Silent };

// A running animation: a single value (Tweener) or a timeline of them
// (Sequence). Tweens are owned by the TweenSystem and advanced once per
// frame after Update; keep a TweenRef to address one later. A tween never
// advances, and so never completes, inside the call that created it.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Control ----------------------------------------------------------------
  // Stops the tween for good. With complete, it first jumps to its end value
  // and runs its completion (an endless tween takes the end of one forward pass).
  void kill(bool complete = false);
  void complete() { kill(true); }
  void pause() { playing_ = false; }
  void play() { playing_ = true; }
  // Back to the start value, and to the start delay unless includeDelay is off.
  void restart(bool includeDelay = true);
  // Moves the playhead to seconds (loops included, delay skipped). Reaching
  // the end completes the tween. Playing state is kept unless andPlay.
  void goTo(float seconds, bool andPlay = false);

  // --- State --------------------------------------------------------------------
  bool isActive() const { return !killed_; }
  bool isPlaying() const { return !killed_ && playing_; }
  bool isComplete() const { return complete_; }
  bool hasStarted() const { return started_; }
  bool inSequence() const { return parent_ != nullptr; }
  // One pass, or with includeLoops all of them (infinity for endless loops).
  float duration(bool includeLoops = false) const;
  // Seconds played, delay excluded.
  float elapsed() const { return static_cast<float>(fullPosition_); }
  int completedLoops() const;
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  float overshoot() const { return overshoot_; }
  bool isRelative() const { return relative_; }
  bool isSpeedBased() const { return speedBased_; }
  bool isUnscaled() const { return unscaled_; }
  const TweenId& id() const { return id_; }
  Object* target() const;
  // Matches its id, or, for an object id, its target.
  bool matches(const TweenId& id) const;
  TweenSystem& system() const { return *system_; }

 protected:
  friend class Sequence;
  friend class TweenSystem;
  explicit Tween(TweenSystem& system);

  void setIdImpl(TweenId id) { id_ = std::move(id); }
  void setTargetImpl(const Object* target);
  void setEaseImpl(Ease e, float overshoot);
  void setEaseImpl(const AnimationCurve& curve);
  virtual void setDelayImpl(float seconds);
  virtual void setLoopsImpl(int loops, LoopType type);
  void setRelativeImpl(bool on) { relative_ = on; }
  void setSpeedBasedImpl(bool on) { speedBased_ = on; }
  void setUnscaledImpl(bool on) { unscaled_ = on; }

  // Takes the start values (first played frame after the delay); false when
  // the tween cannot run, which kills it.
  virtual bool startup() = 0;
  // Writes the value for a pass index and a position in that pass.
  virtual void render(int loop, float position, SeekMode mode) = 0;
  virtual bool targetsAlive() const;
  virtual void onKilled() {}

  float easeAt(float fraction) const;
  void advance(float dt);
  void seek(double fullPosition, SeekMode mode);
  bool ensureStarted();
  void fireStart();
  bool reaching(int generation) const { return !killed_ && generation == generation_; }

  TweenSystem* system_;
  Sequence* parent_ = nullptr;
  TweenId id_;
  Object* target_ = nullptr;
  std::shared_ptr<detail::Life> targetLife_;

  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Default;
  float overshoot_ = kDefaultOvershoot;
  std::shared_ptr<const AnimationCurve> curve_;
  bool relative_ = false;
  bool speedBased_ = false;
  bool unscaled_ = false;

  std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  // Sums of frame times, kept in double so that 60 frames of 1/60 s make 1 s.
  double delayElapsed_ = 0;
  double fullPosition_ = 0;
  int generation_ = 0;  // bumped by restarts and retargets inside callbacks
  bool playing_ = true;
  bool started_ = false;
  bool startFired_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

// The settings every tween takes, returning the concrete type so that calls
// chain: move(t, p, 1).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).
template <class Self>
class TweenChain : public Tween {
 public:
  // An object id (the tweened object, a level script) also ties the
  // tween's life to that object, so its callbacks never outlive it.
  Self& setId(TweenId id) { setIdImpl(std::move(id)); return self(); }
  // The tween dies with its target; kills by an object id also find it.
  Self& setTarget(const Object* target) { setTargetImpl(target); return self(); }
  Self& setEase(Ease e) { setEaseImpl(e, kDefaultOvershoot); return self(); }
  Self& setEase(Ease e, float overshoot) { setEaseImpl(e, overshoot); return self(); }
  Self& setEase(const AnimationCurve& curve) { setEaseImpl(curve); return self(); }
  Self& setDelay(float seconds) { setDelayImpl(seconds); return self(); }
  // loops = -1 repeats for ever.
  Self& setLoops(int loops, LoopType type = LoopType::Restart) { setLoopsImpl(loops, type); return self(); }
  // The end value is added to the start value.
  Self& setRelative(bool on = true) { setRelativeImpl(on); return self(); }
  // The duration argument is a speed: units (degrees) per second.
  Self& setSpeedBased(bool on = true) { setSpeedBasedImpl(on); return self(); }
  // Advances with real time, ignoring the game's time scale.
  Self& setUnscaled(bool on = true) { setUnscaledImpl(on); return self(); }
  Self& onStart(std::function<void()> f) { onStart_ = std::move(f); return self(); }
  Self& onUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return self(); }
  Self& onStepComplete(std::function<void()> f) { onStepComplete_ = std::move(f); return self(); }
  Self& onComplete(std::function<void()> f) { onComplete_ = std::move(f); return self(); }
  Self& onKill(std::function<void()> f) { onKill_ = std::move(f); return self(); }
  Self& pause() { Tween::pause(); return self(); }
  Self& goTo(float seconds, bool andPlay = false) { Tween::goTo(seconds, andPlay); return self(); }

 protected:
  using Tween::Tween;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// A weak reference to a tween: empty once the tween was killed or completed.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(Tween& t) : ptr_(t.weak_from_this()) {}  // NOLINT
  TweenRef(Tween* t) : ptr_(t ? t->weak_from_this() : std::weak_ptr<Tween>()) {}  // NOLINT

  Tween* get() const {
    Tween* t = ptr_.lock().get();
    return t && t->isActive() ? t : nullptr;
  }
  template <class T>
  T* as() const { return dynamic_cast<T*>(get()); }
  explicit operator bool() const { return get() != nullptr; }
  bool isActive() const { return get() != nullptr; }
  bool isPlaying() const { Tween* t = get(); return t && t->isPlaying(); }
  void kill(bool complete = false) const { if (Tween* t = get()) t->kill(complete); }
  void reset() { ptr_.reset(); }

 private:
  std::weak_ptr<Tween> ptr_;
};

}  // namespace engine::tween
