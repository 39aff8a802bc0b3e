/*
 * Turns the performance counter into seconds and keeps two marks, the start of the last frame and
 * the deadline of the next, which every wait, lap and reset moves.
 */
#include "engine/sdl/frame_pacer.h"

#include <SDL_timer.h>

#include <cmath>

namespace engine {

FramePacer::FramePacer(double fps)
    : period_(1.0 / (fps > 0 ? fps : 60)), ticks_(static_cast<double>(SDL_GetPerformanceFrequency())) {
  reset();
}

double FramePacer::now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / ticks_; }

void FramePacer::reset() {
  last_ = now();
  next_ = last_ + period_;
}

double FramePacer::lap() {
  double t = now();
  double dt = t - last_;
  last_ = t;
  next_ = t + period_;
  return dt;
}

double FramePacer::wait() {
  double t = now();
  if (t < next_) {
    // SDL_Delay sleeps whole milliseconds and may overshoot a little; the
    // deadline keeps the average exact.
    auto ms = static_cast<Uint32>(std::floor((next_ - t) * 1000.0));
    if (ms > 0) SDL_Delay(ms);
    t = now();
  }
  // At 60 fps, waking 10 ms late keeps the beat, leaving 6.7 ms to the next deadline; 20 ms late
  // exceeds the period and restarts it.
  if (t - next_ > period_)
    next_ = t + period_;
  else
    next_ += period_;
  double dt = t - last_;
  last_ = t;
  return dt;
}

}  // namespace engine
