#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Context;

// Analytics service: events by name and user properties.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void logEvent(std::string_view name) = 0;
  virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
};

// The engine's own analytics channel: custom events by name.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  virtual void customEvent(std::string_view name) = 0;
};

// Attribution service: events made from a deployment token.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void trackEvent(std::string_view token) = 0;
};

// Social-network SDK: initialise (with a completion step), activate the app,
// app events by name (no value, no parameters).
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool isInitialized() const = 0;
  // onInitComplete runs on the frame thread, never inside this call.
  virtual void init(std::function<void()> onInitComplete) = 0;
  virtual void activateApp() = 0;
  virtual void logAppEvent(std::string_view name) = 0;
};

// Where the desktop stand-ins report: one JSON object per line, appended to
// a file of the data folder, and a line in the debug log.
class EventLineWriter {
 public:
  // The file is opened per line, so another process may read it meanwhile.
  explicit EventLineWriter(std::filesystem::path file) : file_(std::move(file)) {}
  // {"time", "service", "call", "name"[, "value"]} on one line.
  void write(std::string_view service, std::string_view call, std::string_view name, std::string_view value = {},
             bool hasValue = false);
  const std::filesystem::path& file() const { return file_; }

  static constexpr const char* kFileName = "service_events.jsonl";

 private:
  std::filesystem::path file_;
  bool failedOnce_ = false;
};

class DesktopAnalytics : public Analytics {
 public:
  explicit DesktopAnalytics(std::shared_ptr<EventLineWriter> out) : out_(std::move(out)) {}
  void logEvent(std::string_view name) override;
  void setUserProperty(std::string_view name, std::string_view value) override;

 private:
  std::shared_ptr<EventLineWriter> out_;
};

class DesktopEngineAnalytics : public EngineAnalytics {
 public:
  explicit DesktopEngineAnalytics(std::shared_ptr<EventLineWriter> out) : out_(std::move(out)) {}
  void customEvent(std::string_view name) override;

 private:
  std::shared_ptr<EventLineWriter> out_;
};

class DesktopAttribution : public Attribution {
 public:
  explicit DesktopAttribution(std::shared_ptr<EventLineWriter> out) : out_(std::move(out)) {}
  void trackEvent(std::string_view token) override;

 private:
  std::shared_ptr<EventLineWriter> out_;
};

// Initialises on the next frame; app events before that are still written
// (the real SDK queues them).
class DesktopSocialSdk : public SocialSdk, public std::enable_shared_from_this<DesktopSocialSdk> {
 public:
  DesktopSocialSdk(Context& ctx, std::shared_ptr<EventLineWriter> out) : ctx_(ctx), out_(std::move(out)) {}
  bool isInitialized() const override { return initialized_; }
  void init(std::function<void()> onInitComplete) override;
  void activateApp() override;
  void logAppEvent(std::string_view name) override;

 private:
  Context& ctx_;
  std::shared_ptr<EventLineWriter> out_;
  bool initialized_ = false;
};

}  // namespace engine
