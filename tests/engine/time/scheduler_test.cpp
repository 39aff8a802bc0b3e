/*
 * Steps a context by hand in frames of 1/60 s and checks when delayed actions and coroutine
 * routines run and what ends them. Both are started on the context's scheduler with an owner
 * component, and the returned handle tells whether they are still alive. Time moves only through
 * step, so results can be stated as exact frame numbers. An action waits for a later frame even
 * with no delay, while a routine runs up to its first wait inside the call that starts it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/context/context.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Owner : Component {};

class SchedulerTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) ctx.step(kFrame);
  }
  // The order of these members matters: obj is created in ctx, and owner is added to obj.
  Context ctx;
  GameObject& obj = ctx.createObject("Owner");
  Owner& owner = obj.addComponent<Owner>();
  int runs = 0;
};

TEST_F(SchedulerTest, ZeroDelayRunsInTheNextFrameNotInTheCall) {
  ctx.scheduler().after(&owner, 0, [this] { ++runs; });
  EXPECT_EQ(runs, 0);
  frames(1);
  EXPECT_EQ(runs, 1);
  frames(3);
  EXPECT_EQ(runs, 1) << "runs once";
}

TEST_F(SchedulerTest, NegativeDelayActsAsZero) {
  ctx.scheduler().after(&owner, -5, [this] { ++runs; });
  EXPECT_EQ(runs, 0);
  frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, DelayFollowsScaledGameTime) {
  ctx.scheduler().after(&owner, 1.0f, [this] { ++runs; });
  // 59 frames are about 0.983 s, just short of the delay.
  frames(59);
  EXPECT_EQ(runs, 0);
  frames(1);
  EXPECT_EQ(runs, 1) << "60 frames of 1/60 s reach exactly 1 s";

  // At half speed a frame adds 1/120 s of game time, so the same one-second delay now takes 120
  // frames.
  ctx.time().timeScale = 0.5f;
  ctx.scheduler().after(&owner, 1.0f, [this] { ++runs; });
  frames(60);
  EXPECT_EQ(runs, 1);
  frames(60);
  EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, ActionScheduledByAnActionWaitsForTheNextFrame) {
  // The inner action is due at once when it is added, yet it must not join the pass that is
  // already running. Otherwise runs would be 2 after one frame.
  ctx.scheduler().after(&owner, 0, [this] {
    ++runs;
    ctx.scheduler().after(&owner, 0, [this] { ++runs; });
  });
  frames(1);
  EXPECT_EQ(runs, 1);
  frames(1);
  EXPECT_EQ(runs, 2);
}

struct StopCase {
  const char* name;
  // Applied straight after scheduling, before any frame has passed. Each row uses just the
  // arguments it needs.
  std::function<void(Context&, GameObject&, Owner&, TimerHandle&)> act;
};

class DelayedActionStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(DelayedActionStops, ActionNeverRuns) {
  Context ctx;
  GameObject& g = ctx.createObject("Owner");
  Owner& o = g.addComponent<Owner>();
  int runs = 0;
  TimerHandle h = ctx.scheduler().after(&o, 0.5f, [&runs] { ++runs; });
  EXPECT_TRUE(h.running());
  GetParam().act(ctx, g, o, h);
  // 120 frames are 2 s, four times the delay, so an action that was merely postponed would show up
  // too.
  for (int i = 0; i < 120; ++i) ctx.step(kFrame);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(h.running());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DelayedActionStops,
    ::testing::Values(StopCase{"StoppedByHandle", [](Context&, GameObject&, Owner&, TimerHandle& h) { h.stop(); }},
                      StopCase{"OwnerDestroyed", [](Context& c, GameObject&, Owner& o, TimerHandle&) { c.destroy(o); }},
                      StopCase{"ObjectDestroyed",
                               [](Context& c, GameObject& g, Owner&, TimerHandle&) { c.destroy(g); }},
                      StopCase{"ObjectDeactivated",
                               [](Context&, GameObject& g, Owner&, TimerHandle&) {
                                 g.setActive(false);
                                 g.setActive(true);  // coming back does not revive it
                               }},
                      StopCase{"ParentDeactivated",
                               [](Context& c, GameObject& g, Owner&, TimerHandle&) {
                                 // The object itself is never switched off here; becoming inactive
                                 // through its parent is enough to end the action.
                                 GameObject& p = c.createObject("Parent");
                                 g.setParent(&p);
                                 p.setActive(false);
                               }},
                      StopCase{"SceneUnloaded",
                               [](Context& c, GameObject& g, Owner&, TimerHandle&) { c.unloadScene(*g.scene()); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SchedulerTest, DisablingTheComponentDoesNotStopIt) {
  // Six frames reach 0.1 s, and ten leave some room. Only the component is disabled while its
  // object stays active, so the action survives.
  ctx.scheduler().after(&owner, 0.1f, [this] { ++runs; });
  owner.setEnabled(false);
  frames(10);
  EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, PersistentOwnerKeepsItsActionsAcrossSceneUnload) {
  Context c2;
  Scene& level = c2.createScene("Level");
  c2.setActiveScene(level);
  GameObject& keeper = c2.createObject("Keeper");
  Owner& o = keeper.addComponent<Owner>();
  // Has to come before the unload, so that the keeper is no longer tied to the level when the
  // level goes.
  c2.dontDestroyOnLoad(keeper);
  int n = 0;
  c2.scheduler().after(&o, 0.1f, [&n] { ++n; });
  c2.unloadScene(level);
  for (int i = 0; i < 10; ++i) c2.step(kFrame);
  EXPECT_EQ(n, 1);
}

TEST_F(SchedulerTest, InactiveOwnerStartsNothing) {
  obj.setActive(false);
  // Must exist before the call to catch its message. The refused start still returns a handle, one
  // that is not running.
  LogCapture capture;
  TimerHandle h = ctx.scheduler().after(&owner, 0, [this] { ++runs; });
  EXPECT_FALSE(h.running());
  EXPECT_EQ(capture.count("inactive"), 1);
}

// --- Routines ---------------------------------------------------------------

Routine waitSecondsThenFrames(std::vector<std::string>* log, Context* ctx, bool seconds = true) {
  // The coroutine keeps copies of its parameters, here pointers, so the log and the context must
  // outlive it. Each entry carries the frame number at which the routine resumed.
  log->push_back("begin@" + std::to_string(ctx->time().frameCount));
  if (seconds) {
    co_await WaitSeconds{0.5f};
    log->push_back("seconds@" + std::to_string(ctx->time().frameCount));
  }
  co_await NextFrame{};
  log->push_back("frame@" + std::to_string(ctx->time().frameCount));
  co_await EndOfFrame{};
  log->push_back("end@" + std::to_string(ctx->time().frameCount));
}

TEST_F(SchedulerTest, RoutineWaitsSecondsFramesAndEndOfFrame) {
  std::vector<std::string> log;
  ctx.scheduler().start(&owner, waitSecondsThenFrames(&log, &ctx));
  EXPECT_EQ(log, std::vector<std::string>{"begin@0"}) << "runs to its first wait inside the call";
  // The 0.5 s wait ends in frame 30, the next-frame wait in 31, and the end-of-frame wait later in
  // that same frame 31. The last step shows that nothing more is added.
  frames(32);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "seconds@30", "frame@31", "end@31"}));
}

// Started from a component's Update, which the frame's routine step follows.
struct StartsARoutineInUpdate : Component {
  std::function<Routine()> make;
  void Update() override {
    if (make) context().scheduler().start(this, make());
    // Makes sure the routine starts just once. The function object merely calls the coroutine, so
    // dropping it does not affect the routine already started.
    make = nullptr;
  }
};

TEST_F(SchedulerTest, ARoutineWaitingForTheNextFrameFromInsideUpdateResumesInTheNextFrame) {
  std::vector<std::string> log;
  auto& starter = obj.addComponent<StartsARoutineInUpdate>();
  starter.make = [&] { return waitSecondsThenFrames(&log, &ctx, false); };
  // The routine begins during Update of frame 1, before that frame's routine step. That step must
  // pass it over, or "frame@1" would appear here.
  frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"begin@1"});
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "frame@2", "end@2"}));
}

Routine child(std::vector<std::string>* log) {
  log->push_back("child-start");
  co_await NextFrame{};
  log->push_back("child-end");
}

Routine parent(std::vector<std::string>* log) {
  // The child starts at once inside this await, and the parent continues in the same frame in
  // which the child ends. That is why a single frame completes the whole log.
  co_await child(log);
  log->push_back("parent-after-child");
}

TEST_F(SchedulerTest, RoutineAwaitsAnotherRoutine) {
  std::vector<std::string> log;
  ctx.scheduler().start(&owner, parent(&log));
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
}

// The task comes in by value, yet the copy shares its result with the caller's task: resolving the
// one in the test wakes this routine.
Routine awaitTask(Task<int> t, std::optional<int>* out) {
  int v = co_await t;
  *out = v;
}

TEST_F(SchedulerTest, RoutineAwaitsATask) {
  Task<int> t;
  std::optional<int> out;
  ctx.scheduler().start(&owner, awaitTask(t, &out));
  frames(5);
  EXPECT_FALSE(out);
  t.resolve(42);
  EXPECT_FALSE(out) << "resumes in a frame, not inside resolve";
  frames(1);
  EXPECT_EQ(out, 42);
}

Routine awaitWithTimeout(Task<int> t, float seconds, std::optional<int>* out, bool* finished, Context* ctx,
                         std::uint64_t* frameDone) {
  *out = co_await withTimeout(t, seconds);
  *finished = true;
  *frameDone = ctx->time().frameCount;
}

struct TimeoutCase {
  const char* name;
  // The task is resolved just before this frame is stepped, so an answer at 60 finishes the
  // routine in frame 60.
  int answerAtFrame;  // -1: never
  std::optional<int> expected;
  std::uint64_t doneFrame;
};

class RoutineTimeout : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(RoutineTimeout, WhicheverComesFirst) {
  Context ctx;
  Owner& o = ctx.createObject("O").addComponent<Owner>();
  Task<int> t;
  std::optional<int> out;
  // Needed besides out, which is empty both after a timeout and while the routine is still
  // waiting.
  bool finished = false;
  std::uint64_t doneFrame = 0;
  ctx.scheduler().start(&o, awaitWithTimeout(t, 2.0f, &out, &finished, &ctx, &doneFrame));
  // Runs past the timeout at frame 120 (2 s) and the late answer at 150, which must leave the
  // empty result alone.
  for (int f = 1; f <= 200; ++f) {
    if (f == GetParam().answerAtFrame) t.resolve(7);
    ctx.step(kFrame);
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(out, GetParam().expected);
  EXPECT_EQ(doneFrame, GetParam().doneFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineTimeout,
                         ::testing::Values(TimeoutCase{"AnswerAtOnce", 1, 7, 1},
                                           TimeoutCase{"AnswerAfterOneSecond", 60, 7, 60},
                                           TimeoutCase{"NeverAnswers", -1, std::nullopt, 120},
                                           TimeoutCase{"AnswerTooLate", 150, std::nullopt, 120}),
                         [](const auto& p) { return std::string(p.param.name); });

// Never returns by itself, so only its owner or its handle can end it.
Routine ticking(int* count) {
  for (;;) {
    ++*count;
    co_await NextFrame{};
  }
}

// Reports the moment a coroutine's locals are destroyed. The 100 s wait in guarded is never
// reached here, so the flag can only come from the frame being freed.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

Routine guarded(bool* destroyed) {
  Guard g{destroyed};
  co_await WaitSeconds{100};
}

TEST_F(SchedulerTest, RoutineDiesWithItsOwnerAndFreesItsFrame) {
  int count = 0;
  bool destroyed = false;
  ctx.scheduler().start(&owner, ticking(&count));
  ctx.scheduler().start(&owner, guarded(&destroyed));
  frames(3);
  // One count from the start call and one from each of the three frames.
  EXPECT_EQ(count, 4);
  obj.setActive(false);
  EXPECT_TRUE(destroyed) << "the frame and its locals go at once";
  frames(3);
  EXPECT_EQ(count, 4);
}

Routine stopsItself(TimerHandle* self, int* after) {
  // This wait is needed: during the start call the handle in the test has not been assigned yet,
  // so self would still point at an empty one.
  co_await NextFrame{};
  self->stop();
  ++*after;  // the routine still finishes this step
  co_await NextFrame{};
  ++*after;
}

TEST_F(SchedulerTest, RoutineStoppedFromInsideEndsAtItsNextWait) {
  TimerHandle h;
  int after = 0;
  h = ctx.scheduler().start(&owner, stopsItself(&h, &after));
  frames(5);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(h.running());
}

Routine failing() {
  // Puts the throw inside a frame rather than in the start call. The test's second frame then
  // shows that the failure is logged once and the routine is not resumed.
  co_await NextFrame{};
  throw std::runtime_error("routine broke");
}

TEST_F(SchedulerTest, FailingRoutineIsLogged) {
  LogCapture capture;
  TimerHandle h = ctx.scheduler().start(&owner, failing());
  frames(2);
  EXPECT_EQ(capture.count("routine broke"), 1);
  EXPECT_FALSE(h.running());
}

}  // namespace
}  // namespace engine
