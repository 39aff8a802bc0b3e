#include "engine/services/reporting.h"

#include <fstream>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"

namespace engine {

void EventLineWriter::write(std::string_view service, std::string_view call, std::string_view name,
                            std::string_view value, bool hasValue) {
  Json line = Json::object();
  line["time"] = clock().unixSeconds();
  line["service"] = service;
  line["call"] = call;
  line["name"] = name;
  if (hasValue) line["value"] = value;
  // Names come from the game; replace broken UTF-8 rather than throw.
  std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
  logInfo("{} {}: {}", service, call, text);

  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << text << '\n';
  out.flush();
  if (!out) {
    if (!failedOnce_) logError("{}: cannot append the service events", file_.string());
    failedOnce_ = true;
  }
}

void DesktopAnalytics::logEvent(std::string_view name) { out_->write("analytics", "event", name); }

void DesktopAnalytics::setUserProperty(std::string_view name, std::string_view value) {
  out_->write("analytics", "user_property", name, value, true);
}

void DesktopEngineAnalytics::customEvent(std::string_view name) {
  out_->write("engine_analytics", "custom_event", name);
}

void DesktopAttribution::trackEvent(std::string_view token) { out_->write("attribution", "event", token); }

void DesktopSocialSdk::init(std::function<void()> onInitComplete) {
  std::weak_ptr<DesktopSocialSdk> weak = shared_from_this();
  ctx_.scheduler().after(nullptr, 0, [weak, done = std::move(onInitComplete)] {
    auto self = weak.lock();
    if (!self) return;
    if (!self->initialized_) {
      self->initialized_ = true;
      self->out_->write("social", "init", "");
    }
    if (done) done();
  });
}

void DesktopSocialSdk::activateApp() {
  if (!initialized_) {
    logError("social: activateApp before the SDK is initialised; ignored");
    return;
  }
  out_->write("social", "activate_app", "");
}

void DesktopSocialSdk::logAppEvent(std::string_view name) { out_->write("social", "app_event", name); }

}  // namespace engine
