#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/object/object.h"
#include "engine/time/task.h"
#include "engine/time/time.h"

namespace engine {

class Component;
class Routine;

namespace detail {
struct SchedulerCore;

struct SchedEntry {
  enum class Wait { None, Time, Frame, EndOfFrame, Poll };

  std::uint64_t id = 0;
  SchedulerCore* core = nullptr;
  const Component* owner = nullptr;
  std::shared_ptr<Life> ownerLife;
  std::function<void()> action;         // a delayed action, or
  std::coroutine_handle<> root;         // a routine
  std::coroutine_handle<> resumeAt;     // innermost suspended routine
  Wait wait = Wait::None;
  double wakeTime = 0;
  std::uint64_t minFrame = 0;
  std::function<bool()> poll;           // task or condition
  bool useDeadline = false;
  double deadline = 0;
  bool timedOut = false;
  bool running = false;
  bool stopped = false;
};
}  // namespace detail

// Stops a delayed action or a routine; empty once it has run or stopped.
class TimerHandle {
 public:
  TimerHandle() = default;
  void stop();
  bool running() const;
  explicit operator bool() const { return running(); }

 private:
  friend class Scheduler;
  TimerHandle(std::weak_ptr<detail::SchedulerCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
  std::weak_ptr<detail::SchedulerCore> core_;
  std::uint64_t id_ = 0;
};

// Delayed actions and routines of one context. Everything runs on the frame
// thread, in the order it was scheduled. Nothing runs inside the call that
// schedules it: a delay of 0 s runs in the next frame. Work owned by a
// component dies with it and with its object's deactivation.
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs action once after seconds of game time. owner may be null for work
  // that belongs to no component.
  TimerHandle after(const Component* owner, float seconds, std::function<void()> action);
  // Starts a routine at once; it runs until its first wait inside this call.
  TimerHandle start(const Component* owner, Routine routine);

  void stop(const TimerHandle& h) { const_cast<TimerHandle&>(h).stop(); }
  void cancelOwnedBy(const Component* owner);
  void cancelAll();

  // Frame phases, called by the context.
  void tick();
  void endOfFrame();

  int pendingCount() const;

 private:
  std::shared_ptr<detail::SchedulerCore> core_;
};

// A timed routine: a coroutine that awaits seconds, frames, the end of the
// frame, tasks and other routines.
class Routine {
 public:
  struct promise_type {
    detail::SchedEntry* record = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine from another runs it as part of the caller.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    h_.promise().record = parent.promise().record;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  std::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

namespace detail {
void suspendOn(std::coroutine_handle<Routine::promise_type> h, SchedEntry::Wait wait, double seconds,
               std::function<bool()> poll, bool useDeadline, double deadlineSeconds);
}

// Waits seconds of game time (scaled).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::suspendOn(h, detail::SchedEntry::Wait::Time, seconds, {}, false, 0);
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::suspendOn(h, detail::SchedEntry::Wait::Frame, 0, {}, false, 0);
  }
  void await_resume() const noexcept {}
};

// Resumes after every component's late update and before destruction.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::suspendOn(h, detail::SchedEntry::Wait::EndOfFrame, 0, {}, false, 0);
  }
  void await_resume() const noexcept {}
};

// Resumes in the first frame in which cond() is true, checked once a frame.
struct WaitUntil {
  std::function<bool()> cond;
  bool await_ready() const { return cond(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::suspendOn(h, detail::SchedEntry::Wait::Poll, 0, cond, false, 0);
  }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter {
  Task<T> task;
  bool await_ready() const noexcept { return task.done(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Task<T> t = task;
    detail::suspendOn(h, detail::SchedEntry::Wait::Poll, 0, [t] { return t.done(); }, false, 0);
  }
  const T& await_resume() const { return task.get(); }
};

template <class T>
TaskAwaiter<T> operator co_await(Task<T> t) {
  return TaskAwaiter<T>{std::move(t)};
}

// Whichever comes first: the task's result, or empty after seconds.
template <class T>
struct TimeoutAwaiter {
  Task<T> task;
  float seconds;
  bool await_ready() const noexcept { return task.done(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Task<T> t = task;
    detail::suspendOn(h, detail::SchedEntry::Wait::Poll, 0, [t] { return t.done(); }, true, seconds);
  }
  std::optional<T> await_resume() const {
    if (task.done()) return task.get();
    return std::nullopt;
  }
};

template <class T>
TimeoutAwaiter<T> withTimeout(Task<T> t, float seconds) {
  return TimeoutAwaiter<T>{std::move(t), seconds};
}

}  // namespace engine
