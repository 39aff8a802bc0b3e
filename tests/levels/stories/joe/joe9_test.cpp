// Joe9 through its scene: the car changes lane at once on a swipe and runs
// over what walks down its lane; ten zombies win, a person loses once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_manager.h"
#include "levels/drag_fixture.h"
#include "levels/stories/joe/joe9.h"

namespace {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Road = Level + "/Road", Car = Level + "/Car";

class Joe9Test : public DragTest {
 protected:
  void SetUp() override {
    swerve = sound("joe9_swerve", 0.3);
    open("Joe9");
    // The tests place the walkers themselves.
    level().spawnRateMin = level().spawnRateMax = level().nextSpawnRate = 1000;
  }
  Joe9& level() { return component<Joe9>(Level); }
  void swipe(float dx) { drag(Road, at(Road) + engine::Vec2{dx, 0}); }
  // A walker of the kind put in lane at height y.
  engine::GameObject& walker(bool zombie, int lane, float y) {
    auto& scenes = *game.ctx().system<engine::SceneManager>();
    const engine::TemplateRef& kind = zombie ? level().zombiePrefab : level().humanPrefab;
    engine::GameObject& g = scenes.instantiate(kind, &object(Level));
    g.transform().setAnchoredPosition({anchored(Level + "/From" + std::to_string(lane)).x, y});
    (zombie ? level().zombies : level().humans)[static_cast<size_t>(lane)].emplace_back(&g);
    return g;
  }
  std::shared_ptr<engine::AudioClip> swerve;
};

TEST_F(Joe9Test, SwipesChangeLaneAtOnceButNotPastTheEdge) {
  struct Step {
    float dx;
    int lane;
    bool heard;
  };
  const Step kSteps[] = {{200, 2, true}, {200, 2, false}, {-200, 1, true}, {-200, 0, true}, {-200, 0, false}};
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.lane);
    game.advance(0.5f);
    swipe(s.dx);
    EXPECT_EQ(level().curCarPos, s.lane);
    EXPECT_EQ(anchored(Car).x, anchored(Level + "/Car" + std::to_string(s.lane)).x);
    EXPECT_EQ(playing(swerve) > 0, s.heard);
  }
}

TEST_F(Joe9Test, TenZombiesRunOverWinOnce) {
  for (int i = 0; i < 10; ++i) {
    walker(true, 1, -290);
    game.frames(3);
  }
  EXPECT_EQ(level().count, 10);
  EXPECT_TRUE(level().over);
  walker(true, 1, -290);
  game.frames(3);
  EXPECT_EQ(level().count, 10) << "nothing moves once it is over";
  game.advance(1.1f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Joe9Test, WhatPassesBelowTheCarInAnotherLaneIsHitWhenTheCarMovesInFirst) {
  engine::Handle<engine::GameObject> low(&walker(true, 2, -310));
  engine::Handle<engine::GameObject> gone(&walker(true, 0, -445));
  game.frames(3);
  EXPECT_EQ(level().count, 0);
  EXPECT_FALSE(gone) << "past its lane's end it is gone";
  swipe(200);
  EXPECT_EQ(level().count, 1);
  game.frames(1);
  EXPECT_FALSE(low);
}

TEST_F(Joe9Test, APersonRunOverLosesOnce) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  walker(false, 0, -290);
  walker(false, 1, -290);
  game.frames(3);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  EXPECT_TRUE(level().over);
  swipe(-200);
  EXPECT_EQ(level().curCarPos, 1) << "no steering once it is over";
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  game.advance(1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(Joe9Test, SpawnsComeOneToTwoSecondsApart) {
  game.loadScene("Joe9");
  game.frames(1);
  level().carY = -1e6;  // nothing is run over meanwhile
  double last = -1;
  for (int f = 0; f < 60 * 12; ++f) {
    const float before = level().timer;
    game.frames(1);
    if (level().timer >= before) continue;  // the timer starts again at each spawn
    if (last >= 0) {
      EXPECT_GE(now() - last, 1 - 1e-3);
      EXPECT_LE(now() - last, 2 + 1.0 / 60 + 1e-3);
    }
    last = now();
  }
  EXPECT_GE(last, 0);
}

}  // namespace
