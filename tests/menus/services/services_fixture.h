#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "support/game_harness.h"

namespace services_test {

// The game's own assets (its language files), no test layer.
inline harness::GameOptions gameAssets(std::string zone = "Europe/Berlin") {
  harness::GameOptions o;
  o.assetLayers = {};
  o.zone = std::move(zone);
  return o;
}

// Sets the device clock to a local wall-clock time of its zone.
inline void setLocal(harness::Game& game, int y, int mo, int d, int h, int mi) {
  auto local = engine::DateTime::fromCivil({y, mo, d, h, mi, 0, 0}, engine::DateKind::Local);
  ASSERT_TRUE(local);
  game.clock().setUtc(engine::toUniversal(*local, *game.clock().zone()));
}

// The local wall-clock time delaySeconds from now.
inline engine::CivilTime localIn(harness::Game& game, double delaySeconds) {
  std::int64_t ticks = game.clock().utcTicks() +
                       static_cast<std::int64_t>(delaySeconds * static_cast<double>(engine::DateTime::kTicksPerSecond));
  return engine::localFromUtcTicks(ticks, *game.clock().zone()).civil();
}

// Frames (and real time, for answers from worker threads) until done().
template <class F>
bool pumpUntil(harness::Game& game, F done, double boundSeconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    game.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

}  // namespace services_test
