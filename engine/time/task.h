#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct Unit {};

// A result that arrives later on the frame thread: an HTTP answer, a service
// call. Copies share one state; the producer resolves it once, routines
// await it. Resolving from another thread is not allowed: post to the frame
// thread first (Context::post).
template <class T = Unit>
class Task {
 public:
  Task() : state_(std::make_shared<State>()) {}

  static Task resolved(T value) {
    Task t;
    t.resolve(std::move(value));
    return t;
  }

  bool done() const { return state_->value.has_value(); }
  const T& get() const { return *state_->value; }
  // The first resolve wins; later ones are ignored and return false.
  bool resolve(T value) {
    if (state_->value) return false;
    state_->value = std::move(value);
    return true;
  }

 private:
  struct State {
    std::optional<T> value;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
