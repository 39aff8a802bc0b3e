#pragma once

#include <cstdint>

namespace engine {

// Keeps frames on a steady beat without spinning: each frame has a deadline
// one period after the last, and the wait sleeps until it. A frame that ran
// late starts a new beat instead of rushing to catch up.
class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond = 60);

  // Sleeps until the next frame is due; returns the seconds since the
  // previous frame began.
  double wait();
  // The seconds since the previous frame began, without waiting (when the
  // display's refresh paces the frames).
  double lap();
  // Starts the beat again now (after a pause, so no long frame follows).
  void reset();
  double period() const { return period_; }

 private:
  double now() const;

  double period_;
  double next_ = 0;
  double last_ = 0;
  double ticks_;
};

}  // namespace engine
