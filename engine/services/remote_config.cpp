#include "engine/services/remote_config.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "engine/services/service_task.h"

namespace engine {

// --- ConfigValues -------------------------------------------------------------

ConfigValues::ConfigValues(Json object) {
  if (object.is_object()) values_ = std::make_shared<const Json>(std::move(object));
}

Result<ConfigValues> ConfigValues::fromJsonText(std::string_view text, std::string_view what) {
  auto parsed = parseJson(text, what);
  if (!parsed) return Result<ConfigValues>::failure(parsed.error());
  if (!parsed->is_object())
    return Result<ConfigValues>::failure(fmt::format("{}: expected an object of values, found {}", what,
                                                     jsonTypeName(*parsed)));
  for (auto& [key, v] : parsed->items())
    if (!v.is_string() && !v.is_number() && !v.is_boolean())
      return Result<ConfigValues>::failure(
          fmt::format("{}: \"{}\" is {}, expected a string, number or bool", what, key, jsonTypeName(v)));
  return ConfigValues(std::move(parsed).value());
}

const Json* ConfigValues::find(std::string_view key) const {
  if (!values_) return nullptr;
  auto it = values_->find(key);
  return it == values_->end() ? nullptr : &*it;
}

bool ConfigValues::hasKey(std::string_view key) const { return find(key) != nullptr; }

namespace {
std::optional<double> numberOf(const Json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return d;
  }
  return std::nullopt;
}
}  // namespace

std::int64_t ConfigValues::getInt(std::string_view key, std::int64_t fallback) const {
  const Json* v = find(key);
  if (!v) return fallback;
  if (v->is_number_unsigned())
    return v->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? fallback
               : static_cast<std::int64_t>(v->get<std::uint64_t>());
  if (v->is_number_integer()) return v->get<std::int64_t>();
  auto d = numberOf(*v);
  // Whole numbers only, within range: 7.5 or 1e300 is not an integer setting.
  if (!d || std::trunc(*d) != *d || std::abs(*d) > 9.0e15) return fallback;
  return static_cast<std::int64_t>(*d);
}

double ConfigValues::getFloat(std::string_view key, double fallback) const {
  const Json* v = find(key);
  if (!v) return fallback;
  return numberOf(*v).value_or(fallback);
}

bool ConfigValues::getBool(std::string_view key, bool fallback) const {
  const Json* v = find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  if (v->is_number()) return v->get<double>() != 0;
  return fallback;
}

std::string ConfigValues::getString(std::string_view key, std::string_view fallback) const {
  const Json* v = find(key);
  if (!v) return std::string(fallback);
  if (v->is_string()) return v->get<std::string>();
  if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
  if (v->is_number()) return v->dump();
  return std::string(fallback);
}

std::vector<std::string> ConfigValues::keys() const {
  std::vector<std::string> out;
  if (values_)
    for (auto& [k, v] : values_->items()) out.push_back(k);
  return out;
}

// --- DesktopConfigSource ------------------------------------------------------

namespace {

ConfigFetchResult parsed(std::string text, std::string source) {
  ConfigFetchResult r;
  r.source = std::move(source);
  auto values = ConfigValues::fromJsonText(text, r.source);
  if (!values) {
    r.error = values.error();
    return r;
  }
  r.ok = true;
  r.values = std::move(values).value();
  return r;
}

ConfigFetchResult fromFile(const std::filesystem::path& path) {
  auto text = readTextFile(path);
  if (!text) {
    ConfigFetchResult r;
    r.source = path.string();
    r.error = text.error();
    return r;
  }
  return parsed(std::move(text).value(), path.string());
}

void report(const ConfigFetchResult& r) {
  if (r.ok)
    logInfo("remote configuration: {} values from {}", r.values.keys().size(), r.source);
  else
    logError("remote configuration: fetch failed{}: {}", r.timedOut ? " (timed out)" : "", r.error);
}

}  // namespace

Task<ConfigFetchResult> DesktopConfigSource::fetch() {
  Task<ConfigFetchResult> out;
  std::error_code ec;
  std::filesystem::path local = dataFolders().writable / options_.fileName;
  if (!options_.useUrl || std::filesystem::exists(local, ec)) {
    std::filesystem::path path = std::filesystem::exists(local, ec) ? local : dataFolders().appData / options_.fileName;
    // Answered next frame, as a real fetch would be.
    ctx_.post([out, path]() mutable {
      ConfigFetchResult r = fromFile(path);
      report(r);
      out.resolve(std::move(r));
    });
    return out;
  }
  if (options_.url.empty()) {
    ctx_.post([out]() mutable {
      ConfigFetchResult r;
      r.error = "no server address in the settings";
      report(r);
      out.resolve(std::move(r));
    });
    return out;
  }
  HttpRequest request;
  request.url = options_.url;
  request.timeoutSeconds = options_.timeoutSeconds;
  request.connectTimeoutSeconds = std::min(options_.timeoutSeconds, request.connectTimeoutSeconds);
  request.maxBytes = 1u << 20;
  std::string url = options_.url;
  whenDone<HttpResult>(ctx_, http().get(std::move(request)), [out, url](const HttpResult& answer) mutable {
    ConfigFetchResult r;
    if (answer.ok()) {
      r = parsed(answer.body, url);
    } else {
      r.source = url;
      r.timedOut = answer.timedOut;
      r.error = answer.isHttpError() ? fmt::format("{}: HTTP status {}", url, answer.status)
                                     : fmt::format("{}: {}", url, answer.error);
    }
    report(r);
    out.resolve(std::move(r));
  });
  return out;
}

DesktopConfigSource::Options desktopConfigOptions(int service) {
  const Settings& s = settings();
  DesktopConfigSource::Options o;
  o.fileName = fmt::format("remote_config_{}.json", service);
  o.url = service == 1 ? s.remoteConfigUrl : s.cloudConfigUrl;
  o.useUrl = s.desktop.remoteConfigFromServer;
  o.timeoutSeconds = s.desktop.remoteConfigTimeoutSeconds;
  return o;
}

// --- DesktopRemoteConfig ------------------------------------------------------

void DesktopRemoteConfig::fetchConfigs(const Attributes&, const Attributes&) {
  std::weak_ptr<DesktopRemoteConfig> weak = shared_from_this();
  whenDone<ConfigFetchResult>(ctx_, source_.fetch(), [weak](const ConfigFetchResult& r) {
    auto self = weak.lock();
    if (!self) return;
    Response response;
    response.requestOrigin = Origin::Remote;
    if (r.ok) {
      self->config_ = r.values;
      response.status = Status::Success;
    } else {
      response.status = Status::Failed;
      response.error = r.error;
      response.timedOut = r.timedOut;
    }
    self->onFetchCompleted.invoke(response);
  });
}

// --- DesktopCloudConfig -------------------------------------------------------

Task<ConfigFetchResult> DesktopCloudConfig::fetch() {
  Task<ConfigFetchResult> out;
  std::weak_ptr<DesktopCloudConfig> weak = shared_from_this();
  whenDone<ConfigFetchResult>(ctx_, source_.fetch(), [weak, out](const ConfigFetchResult& r) mutable {
    if (auto self = weak.lock(); self && r.ok) self->fetched_ = r.values;
    out.resolve(r);
  });
  return out;
}

bool DesktopCloudConfig::activateFetched() {
  if (!fetched_) return false;
  active_ = std::move(*fetched_);
  fetched_.reset();
  return true;
}

const ConfigValues& DesktopCloudConfig::pick(std::string_view key) const {
  return active_.hasKey(key) ? active_ : defaults_;
}

bool DesktopCloudConfig::hasKey(std::string_view key) const { return active_.hasKey(key) || defaults_.hasKey(key); }

std::string DesktopCloudConfig::getString(std::string_view key, std::string_view fallback) const {
  return pick(key).getString(key, fallback);
}
std::int64_t DesktopCloudConfig::getInt(std::string_view key, std::int64_t fallback) const {
  return pick(key).getInt(key, fallback);
}
double DesktopCloudConfig::getFloat(std::string_view key, double fallback) const {
  return pick(key).getFloat(key, fallback);
}
bool DesktopCloudConfig::getBool(std::string_view key, bool fallback) const {
  return pick(key).getBool(key, fallback);
}

}  // namespace engine
