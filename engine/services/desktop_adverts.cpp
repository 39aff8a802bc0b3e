/*
 * Plays both advert services on the desktop with timers and the AdvertOverlay. Loading waits
 * through the scheduler and ends in an event; showing hands the overlay two callbacks, which turn
 * its opening and closing into the service's events. The mediation loads its next advert by itself
 * after each showing, while a fallback advert is loaded by its caller and shown once. Delayed work
 * and overlay callbacks hold weak pointers, so the mediation and the fallback adverts must be
 * owned by a shared_ptr.
 */
#include "engine/services/desktop_adverts.h"

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"

namespace engine {

namespace {

// Runs fn after seconds of game time on the frame thread, unless the service
// is gone by then.
template <class T, class F>
void later(Context& ctx, double seconds, const std::shared_ptr<T>& self, F fn) {
  std::weak_ptr<T> weak = self;
  ctx.scheduler().after(nullptr, static_cast<float>(seconds), [weak, fn = std::move(fn)]() mutable {
    if (auto s = weak.lock()) fn(*s);
  });
}

constexpr double kRetrySeconds = 30;

}  // namespace

DesktopAdMediation::DesktopAdMediation(Context& ctx, std::shared_ptr<AdvertOverlay> overlay)
    : ctx_(ctx), overlay_(std::move(overlay)) {}

void DesktopAdMediation::init(const std::string& appKey) {
  if (started_) return;
  // started_ stays false here, so a later init() with a key still works.
  if (appKey.empty()) {
    logError("ad mediation: no app key, the service does not start");
    return;
  }
  started_ = true;
  logInfo("ad mediation: started with app key {}", appKey);
  startLoading();
}

void DesktopAdMediation::shouldTrackNetworkState(bool track) {
  logInfo("ad mediation: network state tracking {}", track ? "on" : "off");
}

void DesktopAdMediation::validateIntegration() {
  logInfo("ad mediation: integration of the desktop stand-in is valid");
}

void DesktopAdMediation::startLoading() {
  if (loading_ || available_) return;
  loading_ = true;
  later(ctx_, settings().desktop.advertLoadSeconds, shared_from_this(), [](DesktopAdMediation& self) {
    self.loading_ = false;
    if (settings().desktop.advertsAvailable) {
      self.setAvailable(true);
      return;
    }
    logInfo("ad mediation: no advert to load, trying again in {:.0f} s", kRetrySeconds);
    // Kept true during the wait so that another startLoading() can't begin a second chain; it is
    // cleared just before the retry, which would return at its guard otherwise. The next result
    // comes after 30 s plus the load time.
    self.loading_ = true;
    later(self.ctx_, kRetrySeconds, self.shared_from_this(), [](DesktopAdMediation& again) {
      again.loading_ = false;
      again.startLoading();
    });
  });
}

void DesktopAdMediation::setAvailable(bool available) {
  if (available_ == available) return;
  // Stored before the event, so a listener can call showRewardedVideo() at once.
  available_ = available;
  onAvailabilityChanged.invoke(available);
}

void DesktopAdMediation::showRewardedVideo() {
  if (!available_ || overlay_->state().visible) {
    std::string why = available_ ? "another advert is on screen" : "no advert available";
    logWarning("ad mediation: show failed: {}", why);
    later(ctx_, 0, shared_from_this(), [why](DesktopAdMediation& self) { self.onShowFailed.invoke(why); });
    return;
  }
  setAvailable(false);
  // The service shares ownership of the overlay and the overlay holds these callbacks; a shared
  // pointer here would form a cycle while the advert runs.
  std::weak_ptr<DesktopAdMediation> weak = shared_from_this();
  AdvertOverlay::Callbacks cb;
  cb.opened = [weak] {
    if (auto self = weak.lock()) {
      self->onRewardedVideoOpened.invoke();
      self->onRewardedVideoStarted.invoke();
    }
  };
  cb.finished = [weak](bool watched) {
    auto self = weak.lock();
    if (!self) return;
    // Watched: ended, rewarded, closed, or with rewardAfterClose ended, closed, then rewarded from
    // the scheduler. Closed early: closed alone.
    bool late = settings().desktop.rewardAfterClose;
    if (watched) self->onRewardedVideoEnded.invoke();
    if (watched && !late) self->onRewarded.invoke();
    self->onRewardedVideoClosed.invoke();
    if (watched && late) later(self->ctx_, 0, self, [](DesktopAdMediation& s) { s.onRewarded.invoke(); });
    self->startLoading();
  };
  overlay_->show("ad mediation", settings().desktop.advertSeconds, std::move(cb));
}

void DesktopAdMediation::onApplicationPause(bool paused) {
  paused_ = paused;
  logInfo("ad mediation: app {}", paused ? "paused" : "resumed");
}

std::shared_ptr<FallbackRewardedAd> DesktopFallbackAdNetwork::createRewardedAd(const std::string& unitId) {
  return std::make_shared<DesktopFallbackRewardedAd>(ctx_, overlay_, unitId);
}

void DesktopFallbackRewardedAd::load() {
  // A failed load clears loading_ and sets no other flag, so load() may be called again; after
  // show() the shown_ flag blocks it.
  if (loading_ || loaded_ || shown_) return;
  loading_ = true;
  later(ctx_, settings().desktop.advertLoadSeconds, shared_from_this(), [](DesktopFallbackRewardedAd& self) {
    self.loading_ = false;
    std::string error;
    if (self.unitId_.empty())
      error = "no ad unit id";
    else if (!settings().desktop.fallbackAdvertsAvailable)
      error = "no fill";
    if (!error.empty()) {
      logWarning("fallback advert {}: failed to load: {}", self.unitId_, error);
      self.onFailedToLoad.invoke(error);
      return;
    }
    // Set before the event so that a listener can show the advert at once.
    self.loaded_ = true;
    self.onLoaded.invoke();
  });
}

void DesktopFallbackRewardedAd::show() {
  if (!loaded_ || overlay_->state().visible) {
    std::string why = loaded_ ? "another advert is on screen" : "the advert is not loaded";
    logWarning("fallback advert {}: show failed: {}", unitId_, why);
    later(ctx_, 0, shared_from_this(), [why](DesktopFallbackRewardedAd& self) { self.onFailedToShow.invoke(why); });
    return;
  }
  loaded_ = false;
  shown_ = true;
  std::weak_ptr<DesktopFallbackRewardedAd> weak = shared_from_this();
  AdvertOverlay::Callbacks cb;
  cb.opened = [weak] {
    if (auto self = weak.lock()) self->onOpening.invoke();
  };
  cb.finished = [weak](bool watched) {
    // If the caller drops the advert while it is on screen, neither onClosed nor onEarnedReward
    // fires, so it must be held until they have.
    auto self = weak.lock();
    if (!self) return;
    bool late = settings().desktop.rewardAfterClose;
    if (watched && !late) self->onEarnedReward.invoke();
    self->onClosed.invoke();
    if (watched && late) later(self->ctx_, 0, self, [](DesktopFallbackRewardedAd& s) { s.onEarnedReward.invoke(); });
  };
  overlay_->show("fallback network", settings().desktop.advertSeconds, std::move(cb));
}

}  // namespace engine
