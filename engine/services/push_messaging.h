#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/time/task.h"

namespace engine {

class Context;

struct PushMessage {
  std::optional<std::string> title;
  std::optional<std::string> body;
  std::optional<std::string> channelId;  // the Android channel
  std::optional<std::string> from;
  std::optional<std::string> link;
  std::vector<std::pair<std::string, std::string>> data;
};

// Push messaging: a dependency check, message and token handlers, topics and
// the notification permission. Every task resolves, and every handler runs,
// on the frame thread.
class PushMessaging {
 public:
  enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
  };
  struct TaskResult {
    bool ok = false;
    std::string error;
  };

  virtual ~PushMessaging() = default;
  virtual Task<DependencyStatus> checkAndFixDependencies() = 0;
  virtual Task<TaskResult> subscribe(const std::string& topic) = 0;
  virtual Task<TaskResult> unsubscribe(const std::string& topic) = 0;
  // Granted or not; on the desktop the token arrives after it.
  virtual Task<TaskResult> requestPermission() = 0;
  virtual std::set<std::string> topics() const = 0;

  Event<const PushMessage&> onMessageReceived;
  Event<const std::string&> onTokenReceived;
};

// The desktop has no push server: the dependencies are there, topics are kept
// in memory, the token is made up once per run, and messages come from
// deliver() (a developer tool or a test).
class DesktopPushMessaging : public PushMessaging, public std::enable_shared_from_this<DesktopPushMessaging> {
 public:
  explicit DesktopPushMessaging(Context& ctx) : ctx_(ctx) {}

  Task<DependencyStatus> checkAndFixDependencies() override;
  Task<TaskResult> subscribe(const std::string& topic) override;
  Task<TaskResult> unsubscribe(const std::string& topic) override;
  Task<TaskResult> requestPermission() override;
  std::set<std::string> topics() const override { return topics_; }

  // Thread-safe: the message reaches the handlers on the next frame.
  void deliver(PushMessage message);
  const std::string& token() const { return token_; }

 private:
  template <class T>
  Task<T> resolveNextFrame(T value);
  Task<TaskResult> changeTopic(const std::string& topic, bool add);

  Context& ctx_;
  std::set<std::string> topics_;
  std::string token_;
};

}  // namespace engine
