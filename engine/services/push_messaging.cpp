/*
 * Imitates a push messaging service inside the process. Calls that return a task resolve it from a
 * callback given to ctx_.post(). A valid topic change takes effect in topics_ at once, ahead of
 * its task, while the token is made only after requestPermission(). Messages passed to deliver()
 * reach listeners through the same kind of posted callback.
 */
#include "engine/services/push_messaging.h"

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace engine {

namespace {
bool validTopic(const std::string& topic) {
  // The size counts bytes, and the loop accepts ASCII only: "news-en" passes, "news/en" does not.
  if (topic.empty() || topic.size() > 900) return false;
  for (char c : topic) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.' || c == '~' || c == '%';
    if (!ok) return false;
  }
  return true;
}
}  // namespace

template <class T>
Task<T> DesktopPushMessaging::resolveNextFrame(T value) {
  Task<T> t;
  // Captures the task and the value but not this, so the task resolves even if the service is gone
  // by then.
  ctx_.post([t, value = std::move(value)]() mutable { t.resolve(std::move(value)); });
  return t;
}

Task<PushMessaging::DependencyStatus> DesktopPushMessaging::checkAndFixDependencies() {
  return resolveNextFrame(DependencyStatus::Available);
}

Task<PushMessaging::TaskResult> DesktopPushMessaging::changeTopic(const std::string& topic, bool add) {
  if (!validTopic(topic)) {
    logError("push messaging: invalid topic name \"{}\"", topic);
    return resolveNextFrame(TaskResult{false, "invalid topic name"});
  }
  if (add)
    topics_.insert(topic);
  else
    topics_.erase(topic);
  logInfo("push messaging: {} topic {}", add ? "subscribed to" : "unsubscribed from", topic);
  return resolveNextFrame(TaskResult{true, {}});
}

Task<PushMessaging::TaskResult> DesktopPushMessaging::subscribe(const std::string& topic) {
  return changeTopic(topic, true);
}

Task<PushMessaging::TaskResult> DesktopPushMessaging::unsubscribe(const std::string& topic) {
  return changeTopic(topic, false);
}

Task<PushMessaging::TaskResult> DesktopPushMessaging::requestPermission() {
  Task<TaskResult> t;
  std::weak_ptr<DesktopPushMessaging> weak = shared_from_this();
  ctx_.post([t, weak]() mutable {
    // Resolved before the weak check, so the waiting code gets its answer even when the service is
    // gone; the token event follows.
    t.resolve(TaskResult{true, {}});
    auto self = weak.lock();
    if (!self) return;
    // Made once and kept: a second request reports the same token.
    if (self->token_.empty()) {
      static constexpr char kHex[] = "0123456789abcdef";
      std::string token = "desktop-";
      for (int i = 0; i < 32; ++i) token += kHex[self->ctx_.random().range(0, 16)];
      self->token_ = token;
    }
    self->onTokenReceived.invoke(self->token_);
  });
  return t;
}

void DesktopPushMessaging::deliver(PushMessage message) {
  std::weak_ptr<DesktopPushMessaging> weak = shared_from_this();
  ctx_.post([weak, m = std::move(message)] {
    if (auto self = weak.lock()) self->onMessageReceived.invoke(m);
  });
}

}  // namespace engine
