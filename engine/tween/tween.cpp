/*
 * Runs the life of a single tween: settings, delay, start, playhead, completion and kill. Each
 * frame advance uses up the delay, starts the tween once and passes the new position to seek,
 * which turns it into a loop index and a position, renders and fires callbacks. Since a callback
 * may kill or restart the tween, the code compares generation_ through reaching before it goes on.
 * A finished tween kills itself unless a sequence owns it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/object/object.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

namespace {
// Frame sums carry rounding: a playhead within this of a loop's end counts
// as having reached it.
constexpr double kLoopSlack = 1e-7;
}  // namespace

Tween::Tween(TweenSystem& system) : system_(&system) {}

void Tween::setTargetImpl(const Object* target) {
  target_ = const_cast<Object*>(target);
  // The shared life record can still be asked whether the target is alive after the object itself
  // is gone.
  targetLife_ = target ? target->life() : nullptr;
}

void Tween::setEaseImpl(Ease e, float overshoot) {
  ease_ = e;
  overshoot_ = overshoot;
  // easeAt prefers a curve, so one set earlier would hide the new ease.
  curve_.reset();
}

void Tween::setEaseImpl(const AnimationCurve& curve) {
  if (curve.empty()) {
    logWarning("tween: an empty ease curve was given; the tween eases linearly");
    setEaseImpl(Ease::Linear, kDefaultOvershoot);
    return;
  }
  curve_ = std::make_shared<const AnimationCurve>(curve);
}

void Tween::setDelayImpl(float seconds) {
  // Written as a negation so that NaN is caught too.
  if (!(seconds >= 0)) {
    logWarning("tween: a start delay of {} s is taken as 0", seconds);
    seconds = 0;
  }
  delay_ = seconds;
}

void Tween::setLoopsImpl(int loops, LoopType type) {
  if (loops == 0 || loops < -1) {
    logWarning("tween: {} loops is taken as 1", loops);
    loops = 1;
  }
  loops_ = loops;
  loopType_ = type;
}

Object* Tween::target() const { return targetLife_ && targetLife_->alive ? target_ : nullptr; }

bool Tween::matches(const TweenId& id) const {
  if (id.empty()) return false;
  if (id_ == id) return true;
  return id.kind() == TweenId::Kind::Object && targetLife_ && targetLife_->alive &&
         target_->instanceId() == id.objectKey();
}

bool Tween::targetsAlive() const {
  if (targetLife_ && !targetLife_->alive) return false;
  const auto& idLife = id_.objectLife();
  return !idLife || idLife->alive;
}

float Tween::duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

int Tween::completedLoops() const {
  if (complete_) return loops_ < 0 ? 0 : loops_;
  if (duration_ <= 0) return 0;
  return static_cast<int>(std::floor(fullPosition_ / duration_ + kLoopSlack));
}

float Tween::easeAt(float f) const {
  if (curve_) return curve_->evaluate(f);
  return evaluateEase(ease_ == Ease::Default ? system_->defaultEase() : ease_, f, overshoot_);
}

bool Tween::ensureStarted() {
  if (started_) return true;
  // Set before startup runs, so a tween that fails to start is not tried again.
  started_ = true;
  if (!targetsAlive() || !startup()) {
    if (parent_)
      killed_ = true;  // the sequence skips it
    else
      kill();
    return false;
  }
  return true;
}

void Tween::fireStart() {
  if (startFired_) return;
  startFired_ = true;
  if (onStart_) onStart_();
}

void Tween::advance(float dt) {
  if (killed_) return;
  if (!targetsAlive()) {
    kill();
    return;
  }
  if (!playing_) return;
  double step = dt;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_ - kLoopSlack) return;
    // Time beyond the delay is played in the same frame: with a delay of 0.05 and frames of 0.03,
    // the second frame reaches 0.06 and plays 0.01.
    step = std::max(0.0, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
  }
  if (!ensureStarted()) return;
  if (!startFired_) {
    const int gen = generation_;
    fireStart();
    if (!reaching(gen)) return;
  }
  seek(fullPosition_ + step, SeekMode::Update);
}

void Tween::seek(double full, SeekMode mode) {
  if (killed_) return;
  if (!targetsAlive()) {
    if (!parent_) kill();
    return;
  }
  if (!ensureStarted()) return;
  const bool endless = loops_ < 0;
  const double total = static_cast<double>(duration_) * loops_;
  if (!(full > 0)) full = 0;
  const bool reachEnd = !endless && full >= total - kLoopSlack;
  int loop = 0;
  float pos = 0;
  if (reachEnd) {
    full = total;
    // The end belongs to the last pass: three loops of 1 s at 3 s render loop 2 at position 1, not
    // loop 3 at 0.
    loop = loops_ - 1;
    pos = duration_;
  } else if (duration_ > 0) {
    loop = static_cast<int>(std::floor(full / duration_ + kLoopSlack));
    // The slack can round loop up just before a boundary, which would make the position slightly
    // negative.
    pos = std::max(0.0f, static_cast<float>(full - static_cast<double>(loop) * duration_));
  }
  // Compared with the count after the move, so one long update fires a step for each pass crossed:
  // from 0.5 to 2.5 with passes of 1 s, two.
  const int stepsBefore = completedLoops();
  const bool wasComplete = complete_;
  fullPosition_ = full;
  complete_ = reachEnd;
  const int stepsAfter = completedLoops();

  const int gen = generation_;
  render(loop, pos, mode);
  if (!reaching(gen)) return;
  if (mode == SeekMode::Update) {
    if (onUpdate_) {
      onUpdate_();
      if (!reaching(gen)) return;
    }
    for (int i = stepsBefore; i < stepsAfter && onStepComplete_; ++i) {
      onStepComplete_();
      if (!reaching(gen)) return;
    }
  }
  if (reachEnd && !wasComplete) {
    if (mode != SeekMode::Silent && onComplete_) {
      onComplete_();
      if (!reaching(gen)) return;
    }
    // Not reached when onComplete restarted the tween, so it plays on.
    if (!parent_) kill();
  }
}

void Tween::kill(bool complete) {
  if (killed_) return;
  if (parent_) {
    logWarning("tween: a tween inside a sequence is killed with its sequence only");
    return;
  }
  // A tween whose target is gone has nothing left to complete.
  if (complete && !complete_ && targetsAlive()) {
    if (loops_ < 0) {
      // An endless tween has no last pass: take the end of a forward one.
      if (ensureStarted() && !killed_) {
        complete_ = true;
        const int gen = generation_;
        render(0, duration_, SeekMode::Jump);
        if (reaching(gen) && onComplete_) onComplete_();
      }
    } else {
      delayElapsed_ = delay_;
      seek(static_cast<double>(duration_) * loops_, SeekMode::Jump);
    }
    // A seek that completed the tween has already killed it and run onKill. If onComplete
    // restarted it instead, the kill still goes ahead below.
    if (killed_) return;
  }
  // Set before the callbacks, so a kill called from inside them returns at once.
  killed_ = true;
  playing_ = false;
  onKilled();
  system_->markDirty();
  if (onKill_) {
    auto f = std::move(onKill_);
    f();
  }
}

void Tween::restart(bool includeDelay) {
  if (killed_) return;
  // Makes a seek that is waiting on a callback stop, instead of completing the restarted tween.
  ++generation_;
  if (includeDelay) delayElapsed_ = 0;
  startFired_ = false;
  complete_ = false;
  // Before the start there are no start values to go back to.
  if (started_) render(0, 0, SeekMode::Silent);
  fullPosition_ = 0;
  playing_ = true;
}

void Tween::goTo(float seconds, bool andPlay) {
  if (killed_) return;
  // Counts the delay as served, so play goes on from the new position without waiting.
  delayElapsed_ = delay_;
  if (andPlay) playing_ = true;
  seek(seconds, SeekMode::Jump);
}

}  // namespace engine::tween
