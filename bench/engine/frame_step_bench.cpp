// One frame step of a scene with 1,000 objects, each with two components.
#include <benchmark/benchmark.h>

#include "engine/context/context.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override { transform().rotateZ(90.0f * context().time().deltaTime); }
};

class Counter : public engine::Component {
 public:
  void Update() override { ++frames; }
  void LateUpdate() override { sum += frames; }
  long frames = 0;
  long sum = 0;
};

void BM_FrameStep1000Objects(benchmark::State& state) {
  engine::Context ctx;
  engine::GameObject& root = ctx.createObject("Root");
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject& g = ctx.createObject("Item" + std::to_string(i), i % 2 ? &root : nullptr);
    g.addComponent<Spinner>();
    g.addComponent<Counter>();
  }
  ctx.step(1.0f / 60.0f);  // Start runs here, outside the measured frames
  for (auto _ : state) ctx.step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameStep1000Objects);

}  // namespace
