/*
 * Runs delayed actions and coroutine routines as frames go by. after() and start() create entries
 * in a core that timer handles also reach; tick() runs what is due, and endOfFrame() resumes the
 * routines that wait for that phase. A routine that awaits ends up in suspendOn, which writes the
 * next wait into its entry for resume() to check once control returns. The code being run may add
 * or cancel entries, so the loops work on copied ids and look each one up again.
 */
#include "engine/time/scheduler.h"

#include "engine/log/log.h"
#include "engine/object/component.h"

namespace engine {

namespace detail {

// Small tolerance so that 180 frames of 1/60 s reach a 3 s wait.
constexpr double kTimeEpsilon = 1e-6;

// The map keeps its nodes in place, so the entry pointers held by routine promises survive changes
// to other entries. Ids only grow, so entries run in order of creation and an old handle finds
// nothing.
struct SchedulerCore {
  const Time* time = nullptr;
  std::uint64_t nextId = 1;
  std::map<std::uint64_t, SchedEntry> entries;
  std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner;
  bool inEndPhase = false;

  SchedEntry& create(const Component* owner) {
    std::uint64_t id = nextId++;
    SchedEntry& e = entries[id];
    e.id = id;
    e.core = this;
    e.owner = owner;
    if (owner) {
      // Lets ownerGone ask the life record instead of following the owner pointer, which serves
      // only as a key from here on.
      e.ownerLife = owner->life();
      byOwner[owner].push_back(id);
    }
    return e;
  }

  void forgetOwner(const SchedEntry& e) {
    if (!e.owner) return;
    auto it = byOwner.find(e.owner);
    if (it == byOwner.end()) return;
    std::erase(it->second, e.id);
    if (it->second.empty()) byOwner.erase(it);
  }

  // Removes an entry that is not running; destroys its routine frame.
  void erase(std::uint64_t id) {
    auto it = entries.find(id);
    if (it == entries.end()) return;
    forgetOwner(it->second);
    std::coroutine_handle<> root = it->second.root;
    entries.erase(it);
    // Destroying the frame runs destructors of the routine's locals, which
    // may schedule more work; the entry is already gone by then.
    if (root) root.destroy();
  }

  void cancel(std::uint64_t id) {
    auto it = entries.find(id);
    if (it == entries.end()) return;
    // A routine may stop itself, and a coroutine frame must not be destroyed while it is
    // executing.
    if (it->second.running) {
      it->second.stopped = true;  // finished once it suspends
      return;
    }
    erase(id);
  }

  bool ownerGone(const SchedEntry& e) const { return e.ownerLife && !e.ownerLife->alive; }

  void resume(SchedEntry& e) {
    std::uint64_t id = e.id;
    e.running = true;
    // Cleared first, so that None after the return means the routine suspended without going
    // through suspendOn.
    e.wait = SchedEntry::Wait::None;
    e.resumeAt.resume();
    // The map node is stable: only this function or cancel() removes it, and
    // cancel() defers while running.
    SchedEntry& after = entries.at(id);
    after.running = false;
    // resumeAt is the handle that suspended last, but the entry is finished only when root, the
    // one that was started, is done.
    auto root = std::coroutine_handle<Routine::promise_type>::from_address(after.root.address());
    if (root.done()) {
      if (root.promise().error) {
        try {
          std::rethrow_exception(root.promise().error);
        } catch (const std::exception& ex) {
          logError("routine failed: {}", ex.what());
        } catch (...) {
          logError("routine failed with an unknown error");
        }
      }
      erase(id);
    } else if (after.stopped) {
      erase(id);
    } else if (after.wait == SchedEntry::Wait::None) {
      logError("routine suspended on something that is not a scheduler wait; stopped");
      erase(id);
    }
  }

  void runAction(std::uint64_t id) {
    auto it = entries.find(id);
    // The action is moved out and its entry removed before the call, so it can stop its own handle
    // or schedule new work; running() is already false inside it.
    std::function<void()> action = std::move(it->second.action);
    forgetOwner(it->second);
    entries.erase(it);
    try {
      action();
    } catch (const std::exception& ex) {
      logError("delayed action failed: {}", ex.what());
    }
  }

  bool due(const SchedEntry& e) const {
    // Checked before any time: an action with a delay of 0 made in frame 10 has minFrame 11 and
    // does not run in the same frame.
    if (time->frameCount < e.minFrame) return false;
    double now = time->time + kTimeEpsilon;
    switch (e.wait) {
      case SchedEntry::Wait::Time: return now >= e.wakeTime;
      case SchedEntry::Wait::Frame: return true;
      case SchedEntry::Wait::Poll:
        // The condition is asked before the deadline, so it wins if both are met in the same
        // frame.
        if (e.poll && e.poll()) return true;
        return e.useDeadline && now >= e.deadline;
      // tick() leaves these waits to endOfFrame().
      case SchedEntry::Wait::EndOfFrame:
      case SchedEntry::Wait::None: return false;
    }
    return false;
  }
};

void suspendOn(std::coroutine_handle<Routine::promise_type> h, SchedEntry::Wait wait, double seconds,
               std::function<bool()> poll, bool useDeadline, double deadlineSeconds) {
  SchedEntry* e = h.promise().record;
  if (!e) {
    logError("a routine awaited outside the scheduler; it will never resume");
    return;
  }
  SchedulerCore& core = *e->core;
  e->resumeAt = h;
  e->wait = wait;
  e->poll = std::move(poll);
  e->useDeadline = useDeadline;
  e->deadline = core.time->time + deadlineSeconds;
  e->wakeTime = core.time->time + seconds;
  // Awaited during the tick of frame 7, this wait ends in the same frame; awaited again during
  // that end phase, it gets minFrame 8.
  if (wait == SchedEntry::Wait::EndOfFrame)
    e->minFrame = core.inEndPhase ? core.time->frameCount + 1 : core.time->frameCount;
  else
    e->minFrame = core.time->frameCount + 1;
}

}  // namespace detail

// Does nothing once the scheduler's core is gone or the entry has finished.
void TimerHandle::stop() {
  if (auto core = core_.lock()) core->cancel(id_);
}

// An entry whose owner has died counts as stopped even before a tick removes it.
bool TimerHandle::running() const {
  auto core = core_.lock();
  if (!core) return false;
  auto it = core->entries.find(id_);
  return it != core->entries.end() && !it->second.stopped && !core->ownerGone(it->second);
}

Scheduler::Scheduler(const Time& time) : core_(std::make_shared<detail::SchedulerCore>()) {
  core_->time = &time;
}

Scheduler::~Scheduler() { cancelAll(); }

TimerHandle Scheduler::after(const Component* owner, float seconds, std::function<void()> action) {
  if (owner && owner->destroyPending()) return {};
  if (owner && !owner->gameObject().activeInHierarchy()) {
    logWarning("delayed action not started: '{}' is inactive", owner->name());
    return {};
  }
  detail::SchedEntry& e = core_->create(owner);
  e.action = std::move(action);
  e.wait = detail::SchedEntry::Wait::Time;
  // A negative delay counts as 0.
  e.wakeTime = core_->time->time + (seconds > 0 ? seconds : 0);
  e.minFrame = core_->time->frameCount + 1;
  return TimerHandle(core_, e.id);
}

TimerHandle Scheduler::start(const Component* owner, Routine routine) {
  if (owner && owner->destroyPending()) return {};
  if (owner && !owner->gameObject().activeInHierarchy()) {
    logWarning("routine not started: '{}' is inactive", owner->name());
    return {};
  }
  auto h = routine.release();
  if (!h) return {};
  detail::SchedEntry& e = core_->create(owner);
  e.root = h;
  e.resumeAt = h;
  // Must be set before the first resume, because suspendOn finds the entry through it.
  h.promise().record = &e;
  // Copied because resume() erases the entry if the routine ends at once; e must not be used
  // afterwards.
  std::uint64_t id = e.id;
  // The routine runs here, inside start(), up to its first wait.
  core_->resume(e);
  return TimerHandle(core_, id);
}

void Scheduler::cancelOwnedBy(const Component* owner) {
  auto it = core_->byOwner.find(owner);
  if (it == core_->byOwner.end()) return;
  // A copy, since cancel() shrinks the owner's list and finally removes it.
  std::vector<std::uint64_t> ids = it->second;
  for (auto id : ids) core_->cancel(id);
}

void Scheduler::cancelAll() {
  std::vector<std::uint64_t> ids;
  for (auto& [id, e] : core_->entries) ids.push_back(id);
  for (auto id : ids) core_->cancel(id);
}

void Scheduler::tick() {
  // Entries added during this tick are not in the list and wait for a later one.
  std::vector<std::uint64_t> ids;
  ids.reserve(core_->entries.size());
  for (auto& [id, e] : core_->entries) ids.push_back(id);
  for (auto id : ids) {
    auto it = core_->entries.find(id);
    if (it == core_->entries.end()) continue;
    detail::SchedEntry& e = it->second;
    if (core_->ownerGone(e) || e.stopped) {
      core_->cancel(id);
      continue;
    }
    if (!core_->due(e)) continue;
    if (e.action)
      core_->runAction(id);
    else
      core_->resume(e);
  }
}

void Scheduler::endOfFrame() {
  core_->inEndPhase = true;
  std::vector<std::uint64_t> ids;
  for (auto& [id, e] : core_->entries)
    if (e.wait == detail::SchedEntry::Wait::EndOfFrame) ids.push_back(id);
  for (auto id : ids) {
    auto it = core_->entries.find(id);
    if (it == core_->entries.end()) continue;
    detail::SchedEntry& e = it->second;
    if (core_->ownerGone(e) || e.stopped) {
      core_->cancel(id);
      continue;
    }
    // Holds back a wait begun in an end phase if this is called again before the frame count moves
    // on.
    if (e.wait != detail::SchedEntry::Wait::EndOfFrame || core_->time->frameCount < e.minFrame) continue;
    core_->resume(e);
  }
  core_->inEndPhase = false;
}

// Includes entries of dead owners until a tick or end phase drops them.
int Scheduler::pendingCount() const { return static_cast<int>(core_->entries.size()); }

}  // namespace engine
