// The cost of a durable preference write (synced before it returns), of a
// 100-key batch with one sync, and of a read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"

namespace {

namespace fs = std::filesystem;

// A store in a folder of its own on the temp disk, removed afterwards.
class BenchStore {
 public:
  explicit BenchStore(const char* name)
      : dir_(fs::temp_directory_path() / ("tw-prefs-bench-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(dir_);
    prefs_.emplace(dir_ / "prefs.db");
  }
  ~BenchStore() {
    prefs_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;
  engine::Preferences& operator*() { return *prefs_; }

 private:
  fs::path dir_;
  std::optional<engine::Preferences> prefs_;
};

void BM_DurableSingleWrite(benchmark::State& state) {
  BenchStore store("single");
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize((*store).setInt("coins", ++i));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DurableSingleWrite)->Unit(benchmark::kMicrosecond);

void BM_Batch100Keys(benchmark::State& state) {
  BenchStore store("batch");
  std::vector<std::string> keys;
  for (int k = 0; k < 100; ++k) keys.push_back("skippedTom" + std::to_string(k));
  int i = 0;
  for (auto _ : state) {
    auto batch = (*store).batch();
    ++i;
    for (const auto& k : keys) (*store).setInt(k, i);
    benchmark::DoNotOptimize(batch.commit());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Batch100Keys)->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
  BenchStore store("read");
  for (int k = 0; k < 100; ++k) (*store).setInt("key" + std::to_string(k), k);
  int k = 0;
  for (auto _ : state) benchmark::DoNotOptimize((*store).getInt("key" + std::to_string(k++ % 100), -1));
}
BENCHMARK(BM_ReadInt)->Unit(benchmark::kMicrosecond);

}  // namespace
