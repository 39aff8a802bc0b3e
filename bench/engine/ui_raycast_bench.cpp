/*
 * Times finding the UI element under a point, first as a bare raycast and then as part of whole
 * frames with a touch held. Both use the same canvas and the same point, at 100 and 1,000
 * pictures, so their results can be compared.
 */
#include <benchmark/benchmark.h>

#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace {

using namespace engine;

// A level-sized canvas: panels of pictures, as many as the argument.
void buildCanvas(Context& ctx, int pictures) {
  GameObject& canvas = ctx.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject* panel = nullptr;
  for (int i = 0; i < pictures; ++i) {
    // True at i = 0 as well, so panel is set before its first use; 100 pictures make 5 panels.
    if (i % 20 == 0) panel = &ctx.createObject("Panel", &canvas);
    GameObject& g = ctx.createObject("Picture", panel);
    g.addComponent<Image>();
    // Scatters the pictures the same way on every run, x in -500..499 and y in -900..899: picture
    // 30 lands at (-390, 690).
    g.transform().setAnchoredPosition({static_cast<float>((i * 37) % 1000 - 500), static_cast<float>((i * 53) % 1800 - 900)});
  }
}

void BM_Raycast(benchmark::State& state) {
  Context ctx;
  buildCanvas(ctx, static_cast<int>(state.range(0)));
  EventSystem& es = EventSystem::of(ctx);
  for (auto _ : state) benchmark::DoNotOptimize(es.raycast({540, 960}));
}
BENCHMARK(BM_Raycast)->Arg(100)->Arg(1000);

// A frame with one finger held down: the raycast plus enter/exit bookkeeping.
void BM_FrameWithTouch(benchmark::State& state) {
  Context ctx;
  buildCanvas(ctx, static_cast<int>(state.range(0)));
  TestInputDriver input(ctx);
  // Never lifted, so the finger stays down through every measured frame.
  input.touchDown(0, Vec2{540, 960});
  for (auto _ : state) input.step();
}
BENCHMARK(BM_FrameWithTouch)->Arg(100)->Arg(1000);

}  // namespace
