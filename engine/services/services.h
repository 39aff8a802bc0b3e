#pragma once

#include <memory>

#include "engine/services/advert_overlay.h"
#include "engine/services/adverts.h"
#include "engine/services/local_notifications.h"
#include "engine/services/offerwall.h"
#include "engine/services/push_messaging.h"
#include "engine/services/remote_config.h"
#include "engine/services/reporting.h"

namespace engine {

class Context;

// The outside services of the current context. Each is replaceable on its
// own (tests put doubles in); a service that is null is absent and its
// caller goes on without it.
struct Services {
  std::shared_ptr<AdMediation> adMediation;
  std::shared_ptr<FallbackAdNetwork> fallbackAds;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<EngineAnalytics> engineAnalytics;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<SocialSdk> social;
  std::shared_ptr<RemoteConfig> remoteConfig;
  std::shared_ptr<CloudConfig> cloudConfig;
  std::shared_ptr<PushMessaging> push;
  std::shared_ptr<LocalNotifications> notifications;
  std::shared_ptr<Offerwall> offerwall;
  // The desktop adverts' countdown, for the window front end to draw; null
  // when the adverts are not the desktop ones.
  std::shared_ptr<AdvertOverlay> advertOverlay;
};

// The desktop stand-ins, reading the settings and data folders of ctx.
Services makeDesktopServices(Context& ctx);

// The services of the current context: the desktop stand-ins, made on first
// use, or those given to setServices.
Services& services();
void setServices(Services s);

}  // namespace engine
