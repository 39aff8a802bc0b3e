/*
 * Builds an engine context for service tests with settings, folders and time under the test's
 * control. A test makes a World, then calls advance() for simulated time or pumpUntil() for work
 * that finishes in real time.
 */
#pragma once

#include "tests/support/temp_dir.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/context/context.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "support/source_dirs.h"

namespace services_test {

using TempDir = tw_test::TempDir;

inline void writeText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

inline std::vector<std::string> readLines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One context with the shipped assets, a temp data folder, a fixed clock
// and the settings the test chooses.
struct World {
  explicit World(const std::filesystem::path& writable, engine::Settings::Desktop desktop = {},
                 double unixSeconds = 1'800'000'000) {
    // ctx is already constructed when this body runs, so its own constructor comes before these
    // folders, this clock and these settings.
    engine::setDataFolders({tw_test::sourceAssetsDir(), writable});
    clock = std::make_shared<engine::ManualClock>(engine::DateTime::fromUnixSeconds(unixSeconds));
    engine::setClock(clock);
    engine::Settings s;
    s.adMediationAppKey = "0a1b2c3d";
    s.fallbackRewardedId = "unit-1";
    s.remoteConfigUrl = "http://127.0.0.1:1/none";
    s.cloudConfigUrl = "http://127.0.0.1:1/none";
    s.desktop = desktop;
    engine::setSettings(s);
  }

  // Frames of 1/60 s, the wall clock moving with them.
  void advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.01 s gives 1.1 and so one step, while less than
    // 1/120 s gives none.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      // The clock moves first, so the step already sees the time at its end.
      clock->advanceSeconds(1.0 / 60);
      ctx.step(1.0f / 60.0f);
    }
  }

  // Steps (in real time too) until done() or the bound passes.
  template <class F>
  bool pumpUntil(F done, double boundSeconds = 15) {
    // The bound is real time, because this loop does not move the manual clock.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      ctx.step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more so that a condition met by the last step counts; done() must bear repeated
    // calls.
    return done();
  }

  engine::Context ctx;
  std::shared_ptr<engine::ManualClock> clock;
};

}  // namespace services_test
