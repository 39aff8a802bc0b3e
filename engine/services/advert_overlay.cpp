/*
 * Runs one advert at a time: show() starts a coroutine that counts real time down each frame, and
 * running out, skipToEnd() and close() all end in finish(), which reports once through the stored
 * callbacks.
 */
#include "engine/services/advert_overlay.h"

#include "engine/context/context.h"
#include "engine/log/log.h"

namespace engine {

struct AdvertOverlayTicker {
  static Routine run(std::weak_ptr<AdvertOverlay> weak, unsigned generation) {
    while (true) {
      co_await NextFrame{};
      auto self = weak.lock();
      // A ticker left from an earlier advert stops here; otherwise two would count the new one
      // down at double speed.
      if (!self || self->generation_ != generation || !self->state_.visible) co_return;
      self->tick(self->ctx_.time().unscaledDeltaTime);
    }
  }
};

bool AdvertOverlay::show(std::string network, double seconds, Callbacks callbacks) {
  if (state_.visible) {
    logWarning("advert overlay: {} asked to show while {} is on screen", network, state_.network);
    return false;
  }
  ++generation_;
  state_ = State{true, std::move(network), seconds, seconds};
  callbacks_ = std::move(callbacks);
  logInfo("advert overlay: {} shows a {:.0f} s advert", state_.network, seconds);
  if (callbacks_.opened) callbacks_.opened();
  // opened() may already have closed the advert.
  if (state_.visible) ctx_.scheduler().start(nullptr, AdvertOverlayTicker::run(weak_from_this(), generation_));
  return true;
}

void AdvertOverlay::tick(double dt) {
  state_.secondsLeft -= dt;
  if (state_.secondsLeft <= 0) finish(true);
}

void AdvertOverlay::skipToEnd() {
  if (state_.visible) finish(true);
}

void AdvertOverlay::close() {
  if (state_.visible) finish(false);
}

void AdvertOverlay::finish(bool watched) {
  logInfo("advert overlay: {} advert {}", state_.network, watched ? "watched to the end" : "closed early, no reward");
  // The callbacks leave the object and the advert is marked hidden first, so finished() can call
  // show() again.
  Callbacks done = std::move(callbacks_);
  callbacks_ = {};
  state_.visible = false;
  state_.secondsLeft = watched ? 0 : state_.secondsLeft;
  ++generation_;
  if (done.finished) done.finished(watched);
}

}  // namespace engine
