#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/event.h"
#include "engine/platform/json.h"
#include "engine/platform/result.h"
#include "engine/time/task.h"

namespace engine {

class Context;

// A flat set of configuration values: key -> string, number or bool. Typed
// reads convert where a real service would ("7" reads as 7) and fall back to
// the given default when the key is missing or does not convert.
class ConfigValues {
 public:
  ConfigValues() = default;
  explicit ConfigValues(Json object);  // an object; anything else is empty
  // A JSON object text whose members are strings, numbers or bools.
  static Result<ConfigValues> fromJsonText(std::string_view text, std::string_view what);

  bool hasKey(std::string_view key) const;
  std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
  double getFloat(std::string_view key, double fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  std::vector<std::string> keys() const;
  bool empty() const { return !values_ || values_->empty(); }

 private:
  const Json* find(std::string_view key) const;
  std::shared_ptr<const Json> values_;
};

// How a fetch ended: what the caller's completion step is told.
struct ConfigFetchResult {
  bool ok = false;
  bool timedOut = false;
  std::string error;   // why it failed
  std::string source;  // where the values came from (a file or an address)
  ConfigValues values;
};

// The first remote-configuration service: a fetch-completed notification, a
// fetch with user and app attributes, and the current configuration.
class RemoteConfig {
 public:
  enum class Origin { Default, Cached, Remote };
  enum class Status { None, Pending, Success, Failed };
  struct Response {
    Origin requestOrigin = Origin::Remote;
    Status status = Status::None;
    std::string error;
    bool timedOut = false;
  };
  using Attributes = std::map<std::string, std::string>;

  virtual ~RemoteConfig() = default;
  // Answered by onFetchCompleted on the frame thread, never inside the call.
  virtual void fetchConfigs(const Attributes& user, const Attributes& app) = 0;
  // None until a fetch has succeeded; then the values of the last success.
  virtual const ConfigValues* config() const = 0;

  Event<const Response&> onFetchCompleted;
};

// The second remote-configuration service: defaults, a fetch task, activation
// of the fetched values, typed reads (active value, else default, else the
// given fallback).
class CloudConfig {
 public:
  virtual ~CloudConfig() = default;
  virtual void setDefaults(ConfigValues defaults) = 0;
  // Resolves on the frame thread when the fetch ends, successfully or not.
  virtual Task<ConfigFetchResult> fetch() = 0;
  // True when fetched values were waiting and are now the active ones.
  virtual bool activateFetched() = 0;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const = 0;
  virtual double getFloat(std::string_view key, double fallback = 0) const = 0;
  virtual bool getBool(std::string_view key, bool fallback = false) const = 0;
};

// Where the desktop stand-ins read their values, first match wins: a file of
// the data folder, the settings' address when desktop.remoteConfigFromServer
// holds, else the file shipped in assets/. A missing or broken source is a
// failed fetch, logged; it never falls through to the next one.
class DesktopConfigSource {
 public:
  struct Options {
    std::string fileName;  // in the data folder and in assets/
    std::string url;       // empty: no server
    bool useUrl = false;
    double timeoutSeconds = 10;
  };
  DesktopConfigSource(Context& ctx, Options options) : ctx_(ctx), options_(std::move(options)) {}
  Task<ConfigFetchResult> fetch();

 private:
  Context& ctx_;
  Options options_;
};

// Fills options from the settings for the first (1) or second (2) service.
DesktopConfigSource::Options desktopConfigOptions(int service);

class DesktopRemoteConfig : public RemoteConfig, public std::enable_shared_from_this<DesktopRemoteConfig> {
 public:
  DesktopRemoteConfig(Context& ctx, DesktopConfigSource source) : ctx_(ctx), source_(std::move(source)) {}
  void fetchConfigs(const Attributes& user, const Attributes& app) override;
  const ConfigValues* config() const override { return config_ ? &*config_ : nullptr; }

 private:
  Context& ctx_;
  DesktopConfigSource source_;
  std::optional<ConfigValues> config_;
};

class DesktopCloudConfig : public CloudConfig, public std::enable_shared_from_this<DesktopCloudConfig> {
 public:
  DesktopCloudConfig(Context& ctx, DesktopConfigSource source) : ctx_(ctx), source_(std::move(source)) {}
  void setDefaults(ConfigValues defaults) override { defaults_ = std::move(defaults); }
  Task<ConfigFetchResult> fetch() override;
  bool activateFetched() override;

  bool hasKey(std::string_view key) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;
  std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const override;
  double getFloat(std::string_view key, double fallback = 0) const override;
  bool getBool(std::string_view key, bool fallback = false) const override;

 private:
  const ConfigValues& pick(std::string_view key) const;
  Context& ctx_;
  DesktopConfigSource source_;
  ConfigValues defaults_;
  ConfigValues active_;
  std::optional<ConfigValues> fetched_;
};

}  // namespace engine
