#pragma once

#include <memory>
#include <string>

#include "engine/services/advert_overlay.h"
#include "engine/services/adverts.h"

namespace engine {

class Context;

// The desktop's mediation service: after a short "loading" delay it has an
// advert when the settings say so (desktop.advertsAvailable); a shown advert
// is the overlay's countdown, and the next one loads after it closes.
class DesktopAdMediation : public AdMediation, public std::enable_shared_from_this<DesktopAdMediation> {
 public:
  DesktopAdMediation(Context& ctx, std::shared_ptr<AdvertOverlay> overlay);

  void init(const std::string& appKey) override;
  void shouldTrackNetworkState(bool track) override;
  void validateIntegration() override;
  bool isRewardedVideoAvailable() const override { return available_; }
  void showRewardedVideo() override;
  void onApplicationPause(bool paused) override;

  bool paused() const { return paused_; }

 private:
  void startLoading();
  void setAvailable(bool available);

  Context& ctx_;
  std::shared_ptr<AdvertOverlay> overlay_;
  bool started_ = false;
  bool loading_ = false;
  bool available_ = false;
  bool paused_ = false;
};

class DesktopFallbackAdNetwork : public FallbackAdNetwork {
 public:
  DesktopFallbackAdNetwork(Context& ctx, std::shared_ptr<AdvertOverlay> overlay)
      : ctx_(ctx), overlay_(std::move(overlay)) {}
  std::shared_ptr<FallbackRewardedAd> createRewardedAd(const std::string& unitId) override;

 private:
  Context& ctx_;
  std::shared_ptr<AdvertOverlay> overlay_;
};

// A fallback advert: loads after the delay when desktop.fallbackAdvertsAvailable
// holds, otherwise fails with "no fill"; shows once.
class DesktopFallbackRewardedAd : public FallbackRewardedAd,
                                  public std::enable_shared_from_this<DesktopFallbackRewardedAd> {
 public:
  DesktopFallbackRewardedAd(Context& ctx, std::shared_ptr<AdvertOverlay> overlay, std::string unitId)
      : ctx_(ctx), overlay_(std::move(overlay)), unitId_(std::move(unitId)) {}

  const std::string& unitId() const override { return unitId_; }
  void load() override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

 private:
  Context& ctx_;
  std::shared_ptr<AdvertOverlay> overlay_;
  std::string unitId_;
  bool loading_ = false;
  bool loaded_ = false;
  bool shown_ = false;
};

}  // namespace engine
