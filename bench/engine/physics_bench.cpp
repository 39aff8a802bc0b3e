// One physics step with 200 boxes piled in a bin: our layer (transform sync,
// write-back, contact bookkeeping and the stay notifications) against the
// same scene built directly on Box2D. Argument 0: sleeping off in both
// worlds, so that every measured step solves the whole pile; argument 1:
// sleeping on, the pile asleep, where the layer's per-body work is all that
// is left to compare.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/context/context.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using namespace engine;

constexpr float kDt = 0.02f;
constexpr int kBodies = 200;
constexpr int kColumns = 20;
constexpr int kSettleSteps = 400;  // long enough for the pile to fall asleep

struct Block {
  Vec2 centre;  // canvas units
  Vec2 size;
};

// Ground and two walls, then the boxes, row by row.
std::vector<Block> walls() {
  return {{{0, -50}, {1200, 100}}, {{-620, 400}, {40, 900}}, {{620, 400}, {40, 900}}};
}
std::vector<Block> boxes() {
  std::vector<Block> out;
  for (int i = 0; i < kBodies; ++i) {
    int row = i / kColumns, col = i % kColumns;
    // Every other row shifted by half a box so the pile interlocks.
    float x = -500.0f + col * 52.0f + (row % 2) * 20.0f;
    out.push_back({{x, 40.0f + row * 52.0f}, {40, 40}});
  }
  return out;
}

b2Vec2 m(Vec2 u) { return {u.x / kUnitsPerMetre, u.y / kUnitsPerMetre}; }

struct RawScene {
  b2World world{b2Vec2(kDefaultGravity.x, kDefaultGravity.y)};
  explicit RawScene(bool sleep) {
    world.SetAllowSleeping(sleep);
    auto add = [&](const Block& b, b2BodyType type) {
      b2BodyDef def;
      def.type = type;
      def.position = m(b.centre);
      def.angularDamping = 0.05f;  // as Rigidbody2D's default
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape shape;
      shape.SetAsBox(b.size.x / kUnitsPerMetre / 2, b.size.y / kUnitsPerMetre / 2);
      b2FixtureDef fd;
      fd.shape = &shape;
      fd.density = 1.0f;
      fd.friction = 0.4f;
      body->CreateFixture(&fd);
    };
    for (const Block& b : walls()) add(b, b2_staticBody);
    for (const Block& b : boxes()) add(b, b2_dynamicBody);
  }
  void step() { world.Step(kDt, 8, 3); }
};

struct LayerScene {
  Context ctx;
  PhysicsSystem& physics = PhysicsSystem::of(ctx);
  explicit LayerScene(bool sleep) {
    auto add = [&](const Block& b, bool dynamic) {
      GameObject& g = ctx.createObject(dynamic ? "Box" : "Wall");
      g.transform().setPosition({b.centre.x, b.centre.y, 0});
      g.addComponent<BoxCollider2D>().setSize(b.size);
      if (dynamic) g.addComponent<Rigidbody2D>();
    };
    for (const Block& b : walls()) add(b, false);
    for (const Block& b : boxes()) add(b, true);
    physics.syncTransforms();  // the bodies exist before sleeping is switched off
    physics.world().SetAllowSleeping(sleep);
  }
  void step() { physics.fixedStep(kDt); }
};

template <class Scene>
void settle(Scene& s) {
  for (int i = 0; i < kSettleSteps; ++i) s.step();
}

void BM_PhysicsStepBox2D(benchmark::State& state) {
  RawScene s(state.range(0) != 0);
  settle(s);
  for (auto _ : state) s.step();
  int awake = 0;
  for (b2Body* b = s.world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() && b->GetType() == b2_dynamicBody;
  state.counters["contacts"] = s.world.GetContactCount();
  state.counters["awake"] = awake;
}
BENCHMARK(BM_PhysicsStepBox2D)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepLayer(benchmark::State& state) {
  LayerScene s(state.range(0) != 0);
  settle(s);
  for (auto _ : state) s.step();
  state.counters["pairs"] = s.physics.contactCount();
}
BENCHMARK(BM_PhysicsStepLayer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both scenes stepped by turns, so that the ratio is taken under the same
// machine load; reports layer time / Box2D time (one iteration is 25 steps
// of each).
void BM_PhysicsStepRatio(benchmark::State& state) {
  RawScene raw(state.range(0) != 0);
  LayerScene layer(state.range(0) != 0);
  settle(raw);
  settle(layer);
  using Clock = std::chrono::steady_clock;
  Clock::duration rawTime{}, layerTime{};
  // In blocks, so that each world runs with its own data in the caches as
  // it would alone.
  constexpr int kBlock = 25;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kBlock; ++i) raw.step();
    auto t1 = Clock::now();
    for (int i = 0; i < kBlock; ++i) layer.step();
    auto t2 = Clock::now();
    rawTime += t1 - t0;
    layerTime += t2 - t1;
  }
  state.counters["ratio"] = static_cast<double>(layerTime.count()) / static_cast<double>(rawTime.count());
}
BENCHMARK(BM_PhysicsStepRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
