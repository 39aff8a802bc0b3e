#pragma once

#include <memory>
#include <string>

#include "engine/event/event.h"

namespace engine {

// Rewarded video adverts of the ad-mediation service. Every callback runs on
// the frame thread.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void init(const std::string& appKey) = 0;
  virtual void shouldTrackNetworkState(bool track) = 0;
  virtual void validateIntegration() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo() = 0;
  virtual void onApplicationPause(bool paused) = 0;

  Event<> onRewardedVideoOpened;
  Event<> onRewardedVideoClosed;
  Event<> onRewardedVideoStarted;
  Event<> onRewardedVideoEnded;
  Event<> onRewarded;  // may come after closed (a late reward)
  Event<bool> onAvailabilityChanged;
  Event<const std::string&> onShowFailed;
};

// One rewarded advert of the fallback network: create, load, show once.
class FallbackRewardedAd {
 public:
  virtual ~FallbackRewardedAd() = default;

  virtual const std::string& unitId() const = 0;
  // An empty request; answered by onLoaded or onFailedToLoad.
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  Event<> onLoaded;
  Event<const std::string&> onFailedToLoad;
  Event<> onOpening;
  Event<> onEarnedReward;  // may come after closed (a late reward)
  Event<> onClosed;
  Event<const std::string&> onFailedToShow;
};

class FallbackAdNetwork {
 public:
  virtual ~FallbackAdNetwork() = default;
  virtual std::shared_ptr<FallbackRewardedAd> createRewardedAd(const std::string& unitId) = 0;
};

}  // namespace engine
