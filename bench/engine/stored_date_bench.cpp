// Reading the local clock and writing/reading a stored date: the gift and
// reward timers do this on every pause, resume and popup check.
#include <benchmark/benchmark.h>

#include "engine/platform/date_time.h"
#include "engine/platform/time_zone.h"

namespace {

void BM_LocalNow(benchmark::State& state) {
  auto zone = *engine::TimeZone::load("Europe/Berlin");
  std::int64_t utc = 639040716000000000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::localFromUtcTicks(utc, *zone));
    utc += engine::DateTime::kTicksPerSecond * 61;
  }
}
BENCHMARK(BM_LocalNow);

void BM_StoredDateRoundTrip(benchmark::State& state) {
  auto zone = *engine::TimeZone::load("Europe/Berlin");
  engine::DateTime d = engine::localFromUtcTicks(639040716000000000, *zone);
  for (auto _ : state) {
    auto text = engine::toStoredText(d, *zone);
    benchmark::DoNotOptimize(engine::fromStoredText(text, *zone));
    d = d.addSeconds(61);
  }
}
BENCHMARK(BM_StoredDateRoundTrip);

// Beyond the zone file's last transition the rule line decides.
void BM_RuleLineOffset(benchmark::State& state) {
  auto zone = *engine::TimeZone::load("Europe/Berlin");
  std::int64_t t = 4109878800;  // 2100
  for (auto _ : state) {
    benchmark::DoNotOptimize(zone->atUtc(t));
    t += 3607;
  }
}
BENCHMARK(BM_RuleLineOffset);

}  // namespace
