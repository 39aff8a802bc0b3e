// Advancing 10,000 running tweens by one frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/tween/shortcuts.h"

namespace {

using namespace engine;

// Anchored moves, scales and turns on 10,000 UI objects, all endless so
// that every frame measured advances all of them.
void BM_Advance10000Tweens(benchmark::State& state) {
  Context ctx;
  auto& sys = tween::TweenSystem::of(ctx);
  GameObject& canvas = ctx.createObject("Canvas");
  canvas.transform().setIsRect(true);
  for (int i = 0; i < 10000; ++i) {
    GameObject& g = ctx.createObject("Item" + std::to_string(i), &canvas);
    Transform& t = g.transform();
    t.setIsRect(true);
    switch (i % 3) {
      case 0: tween::anchorPosY(t, 25, 1).setRelative().setLoops(-1, tween::LoopType::Yoyo); break;
      case 1: tween::scale(t, 1.1f, 0.5f).setEase(tween::Ease::InOutSine).setLoops(-1, tween::LoopType::Yoyo); break;
      default: tween::localRotate(t, {0, 0, 360}, 2, tween::RotateMode::WorldAxisAdd).setLoops(-1); break;
    }
  }
  ctx.step(1.0f / 60.0f);  // start-up of every tween, outside the measured frames
  for (auto _ : state) sys.afterUpdate();
  state.SetItemsProcessed(state.iterations() * 10000);
  if (sys.activeCount() != 10000) state.SkipWithError("tweens ended early");
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

// The same inside a whole frame step, for comparison with the frame bench.
void BM_FrameStepWith10000Tweens(benchmark::State& state) {
  Context ctx;
  tween::TweenSystem::of(ctx);
  GameObject& canvas = ctx.createObject("Canvas");
  canvas.transform().setIsRect(true);
  for (int i = 0; i < 10000; ++i) {
    GameObject& g = ctx.createObject("Item" + std::to_string(i), &canvas);
    g.transform().setIsRect(true);
    tween::anchorPos(g.transform(), {100, 50}, 1).setLoops(-1, tween::LoopType::Yoyo);
  }
  ctx.step(1.0f / 60.0f);
  for (auto _ : state) ctx.step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameStepWith10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
