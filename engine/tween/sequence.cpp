/*
 * Plays nested tweens and callbacks along one timeline. The building methods put items into a list
 * ordered by start time and extend the duration; tweens must first pass adopt. During playback,
 * render converts a loop and position into a content time, and sweep moves the timeline there,
 * seeking the tweens and firing the callbacks it crosses. Callbacks can change the sequence while
 * it runs, so both compare the generation they began with before going on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/tween/tween_system.h"

namespace engine::tween {

// The delay counts once, the duration once per loop: delay 1, duration 2 and 3 loops occupy 7
// seconds. Callbacks take no time.
float Sequence::Item::length() const {
  if (!tween) return 0;
  return tween->delay_ + tween->duration_ * static_cast<float>(std::max(tween->loops_, 1));
}

// Refusals come before any change, so a rejected tween and the sequence stay as they were. The
// parent_ test keeps a tween from joining two sequences.
bool Sequence::adopt(Tween& t) {
  if (&t == this || t.parent_ || t.started_ || t.killed_) {
    logError("tween: a tween that is nested, started or killed cannot join a sequence");
    return false;
  }
  if (started_) {
    logError("tween: a sequence that already started cannot take more tweens");
    return false;
  }
  if (t.loops_ < 0) {
    logWarning("tween: an endless tween inside a sequence plays once");
    t.loops_ = 1;
  }
  t.parent_ = this;
  t.speedBased_ = false;  // inside a timeline the duration argument is seconds
  system_->markDirty();
  return true;
}

void Sequence::place(Item item) {
  duration_ = std::max(duration_, item.at + item.length());
  // Keep timeline order; equal times keep the order they were added in.
  auto it = std::upper_bound(items_.begin(), items_.end(), item.at,
                             [](float at, const Item& i) { return at < i.at; });
  items_.insert(it, std::move(item));
}

void Sequence::shift(float seconds) {
  for (auto& i : items_) i.at += seconds;
  duration_ += seconds;
}

Sequence& Sequence::append(Tween& t) {
  if (!adopt(t)) return *this;
  // Remembers where the next join starts. Append 2 s, append 1 s, then join 3 s: the last two both
  // start at 2 and the duration becomes 5.
  lastAt_ = duration_;
  place({t.shared_from_this(), {}, duration_});
  return *this;
}

Sequence& Sequence::join(Tween& t) {
  if (!adopt(t)) return *this;
  place({t.shared_from_this(), {}, lastAt_});
  return *this;
}

Sequence& Sequence::insert(float at, Tween& t) {
  if (!adopt(t)) return *this;
  lastAt_ = std::max(0.0f, at);
  place({t.shared_from_this(), {}, lastAt_});
  return *this;
}

Sequence& Sequence::prepend(Tween& t) {
  if (!adopt(t)) return *this;
  Item item{t.shared_from_this(), {}, 0};
  // Existing items must move before the new one is placed, or it would be shifted as well.
  shift(item.length());
  lastAt_ = 0;
  place(std::move(item));
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (seconds > 0) duration_ += seconds;
  return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
  if (started_) {
    logError("tween: a sequence that already started cannot change");
    return *this;
  }
  if (seconds > 0) shift(seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> f) { return insertCallback(duration_, std::move(f)); }
Sequence& Sequence::prependCallback(std::function<void()> f) { return insertCallback(0, std::move(f)); }

Sequence& Sequence::insertCallback(float at, std::function<void()> f) {
  if (started_) {
    logError("tween: a sequence that already started cannot change");
    return *this;
  }
  place({nullptr, std::move(f), std::max(0.0f, at)});
  return *this;
}

// The delay becomes an empty stretch at the front of the timeline, so it is part of the content
// that loops repeat.
void Sequence::setDelayImpl(float seconds) { prependInterval(seconds); }

void Sequence::setLoopsImpl(int loops, LoopType type) {
  if (type == LoopType::Incremental) {
    logWarning("tween: a sequence repeats from its start instead of incrementally");
    type = LoopType::Restart;
  }
  Tween::setLoopsImpl(loops, type);
}

bool Sequence::targetsAlive() const {
  if (!Tween::targetsAlive()) return false;
  for (auto& i : items_)
    if (i.tween && !i.tween->targetsAlive()) return false;
  return true;
}

// Only flags change and items_ keeps its elements, so references held by a running sweep stay
// valid.
void Sequence::onKilled() {
  for (auto& i : items_)
    if (i.tween) {
      i.tween->killed_ = true;
      i.tween->playing_ = false;
    }
}

float Sequence::contentAt(int loop, float position) const {
  if (duration_ <= 0) return 0;
  float f = position / duration_;
  // Odd yoyo loops run backwards: with duration 4 and a linear ease, position 1 of loop 1 maps to
  // 3. The clamp below stops overshooting eases from leaving the timeline.
  if (loopType_ == LoopType::Yoyo && (loop & 1)) f = 1 - f;
  return std::clamp(easeAt(f), 0.0f, 1.0f) * duration_;
}

void Sequence::render(int loop, float position, SeekMode mode) {
  const int gen = generation_;
  if (mode != SeekMode::Update || loop < renderedLoop_) {
    // Jumps, rewinds and backward moves only need the state at the target.
    sweep(contentAt(loop, position), mode == SeekMode::Update ? SeekMode::Silent : mode, false);
    renderedLoop_ = loop;
    // fresh_ says that nothing at the start point has fired yet, so the next sweep includes items
    // lying exactly there.
    fresh_ = (position == 0 && loop == 0);
    return;
  }
  // Finishes each loop passed since the last render, so a long frame still fires the callbacks of
  // loops it skips over.
  while (renderedLoop_ < loop) {
    sweep(contentAt(renderedLoop_, duration_), mode, fresh_);
    if (!reaching(gen)) return;
    ++renderedLoop_;
    fresh_ = false;
    if (loopType_ != LoopType::Yoyo) {
      // Rewinds without firing callbacks. Yoyo skips this because its next loop runs back from
      // where this one ended.
      sweep(0, SeekMode::Silent, false);
      fresh_ = true;
    }
  }
  sweep(contentAt(loop, position), mode, fresh_);
  fresh_ = false;
}

void Sequence::sweep(float to, SeekMode mode, bool includeStart) {
  const int gen = generation_;
  const float from = content_;
  content_ = to;
  const bool fire = mode == SeekMode::Update;
  const SeekMode nested = mode == SeekMode::Update ? SeekMode::Update : SeekMode::Silent;
  auto visit = [&](Item& item, bool forward) {
    if (item.callback) {
      // The start is excluded and the end included, so adjoining sweeps fire a callback once:
      // going from 1 to 2 fires one at 2, and going on from 2 does not repeat it.
      const bool crossed = forward ? (item.at > from || (includeStart && item.at == from)) && item.at <= to
                                   : item.at < from && item.at >= to;
      if (fire && crossed) item.callback();
      return;
    }
    Tween& t = *item.tween;
    if (t.killed_) return;
    if (!t.started_ && to < item.at) return;  // not reached yet
    const float local = std::clamp(to - item.at - t.delay_, 0.0f, t.duration(true));
    // Nothing to do if the tween is already there, except at 0 with its start notice still due.
    if (t.started_ && static_cast<double>(local) == t.fullPosition_ && !(local == 0 && !t.startFired_)) return;
    if (!t.ensureStarted()) return;
    if (fire && !t.startFired_) {
      t.fireStart();
      if (!reaching(gen)) return;
    }
    t.seek(local, nested);
  };
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size() && reaching(gen); ++i) visit(items_[i], true);
  } else {
    // Going backwards visits later items first, so where two tweens drive the same value the
    // earlier one writes last.
    for (std::size_t i = items_.size(); i-- > 0 && reaching(gen);) visit(items_[i], false);
  }
}

}  // namespace engine::tween
