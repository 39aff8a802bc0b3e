#include "engine/services/services.h"

#include "engine/context/context_static.h"
#include "engine/platform/files.h"
#include "engine/services/desktop_adverts.h"

namespace engine {

namespace {
ContextStatic<std::shared_ptr<Services>> g_services;
}

Services makeDesktopServices(Context& ctx) {
  Services s;
  s.advertOverlay = std::make_shared<AdvertOverlay>(ctx);
  s.adMediation = std::make_shared<DesktopAdMediation>(ctx, s.advertOverlay);
  s.fallbackAds = std::make_shared<DesktopFallbackAdNetwork>(ctx, s.advertOverlay);
  auto lines = std::make_shared<EventLineWriter>(dataFolders().writable / EventLineWriter::kFileName);
  s.analytics = std::make_shared<DesktopAnalytics>(lines);
  s.engineAnalytics = std::make_shared<DesktopEngineAnalytics>(lines);
  s.attribution = std::make_shared<DesktopAttribution>(lines);
  s.social = std::make_shared<DesktopSocialSdk>(ctx, lines);
  s.remoteConfig = std::make_shared<DesktopRemoteConfig>(ctx, DesktopConfigSource(ctx, desktopConfigOptions(1)));
  s.cloudConfig = std::make_shared<DesktopCloudConfig>(ctx, DesktopConfigSource(ctx, desktopConfigOptions(2)));
  s.push = std::make_shared<DesktopPushMessaging>(ctx);
  auto notifications = std::make_shared<DesktopLocalNotifications>(ctx, std::make_shared<LibnotifyNotifier>());
  notifications->start();
  s.notifications = notifications;
  auto offerwall = std::make_shared<DesktopOfferwall>(ctx);
  offerwall->start();
  s.offerwall = offerwall;
  return s;
}

Services& services() {
  auto& slot = g_services.get();
  if (!slot) slot = std::make_shared<Services>(makeDesktopServices(Context::current()));
  return *slot;
}

void setServices(Services s) { g_services = std::make_shared<Services>(std::move(s)); }

}  // namespace engine
