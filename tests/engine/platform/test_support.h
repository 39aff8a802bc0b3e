#pragma once

#include "tests/support/temp_dir.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/context/context.h"
#include "engine/time/task.h"

namespace platform_test {

using TempDir = tw_test::TempDir;

// Steps frames until the task is done; false if it is not within the bound.
template <class T>
bool pumpUntilDone(engine::Context& ctx, const engine::Task<T>& task, double boundSeconds = 15) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!task.done() && std::chrono::steady_clock::now() < end) {
    ctx.step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return task.done();
}

}  // namespace platform_test
