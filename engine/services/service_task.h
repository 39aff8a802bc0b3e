#pragma once

#include <functional>

#include "engine/context/context.h"
#include "engine/time/scheduler.h"
#include "engine/time/task.h"

namespace engine {

namespace detail {
template <class T>
Routine whenDoneRoutine(Task<T> task, std::function<void(const T&)> fn) {
  const T& value = co_await task;
  fn(value);
}
}  // namespace detail

// Runs fn on the frame thread once task has resolved (at once when it has).
template <class T>
void whenDone(Context& ctx, Task<T> task, std::function<void(const T&)> fn) {
  ctx.scheduler().start(nullptr, detail::whenDoneRoutine<T>(std::move(task), std::move(fn)));
}

}  // namespace engine
