#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Context;

// The desktop's stand-in for a full-screen advert: a countdown that earns the
// reward and closes when it runs out; the player may close it early. The
// window front end draws it from state(); headless it only runs its time.
// Its time is real (unscaled) frame time: an advert does not pause with the
// game.
class AdvertOverlay : public std::enable_shared_from_this<AdvertOverlay> {
 public:
  struct State {
    bool visible = false;
    std::string network;  // which service shows it
    double secondsLeft = 0;
    double totalSeconds = 0;
  };
  struct Callbacks {
    std::function<void()> opened;
    // The overlay is gone; watched is true when the countdown ran out.
    std::function<void(bool watched)> finished;
  };

  explicit AdvertOverlay(Context& ctx) : ctx_(ctx) {}

  // False (and nothing called) while another advert is on screen.
  bool show(std::string network, double seconds, Callbacks callbacks);
  // The player's close button: before the end it forfeits the reward.
  void close();
  // Mainly for tests and the front end: ends the countdown at once.
  void skipToEnd();

  const State& state() const { return state_; }

 private:
  void tick(double dt);
  void finish(bool watched);
  friend struct AdvertOverlayTicker;

  Context& ctx_;
  State state_;
  Callbacks callbacks_;
  unsigned generation_ = 0;
};

}  // namespace engine
