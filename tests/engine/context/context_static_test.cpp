/*
 * Checks state that belongs to one Context: static-like values, work posted from another thread
 * and the frame clock.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/context/context_static.h"

namespace engine {
namespace {

// Stands for a level script's static counter.
ContextStatic<int> openCount{0};

TEST(ContextStatic, KeepsItsValueForTheContextAndStartsAfreshInANewOne) {
  {
    Context ctx;
    Scene& level = ctx.createScene("Level");
    openCount.get()++;
    ctx.unloadScene(level);
    openCount.get()++;
    EXPECT_EQ(openCount.get(), 2);
  }
  // The first context ended with its block, at a count of 2, so a 0 here proves the value went
  // with it.
  Context fresh;
  EXPECT_EQ(openCount.get(), 0);
}

TEST(Context, PostedWorkRunsOnTheNextFrame) {
  Context ctx;
  int runs = 0;
  std::thread worker([&] { ctx.post([&] { ++runs; }); });
  // Joining first means the work is surely queued, so the 0 below is not a matter of timing.
  worker.join();
  EXPECT_EQ(runs, 0);
  ctx.step(1.0f / 60);
  EXPECT_EQ(runs, 1);
}

TEST(Context, LongFramesAreCapped) {
  Context ctx;
  ctx.step(10.0f);
  EXPECT_FLOAT_EQ(ctx.time().deltaTime, ctx.time().maximumDeltaTime);
}

}  // namespace
}  // namespace engine
