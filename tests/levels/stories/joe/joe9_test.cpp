// Joe9 through its scene: the car changes lane at once on a swipe and runs
// over what walks down its lane; ten zombies win, a person loses once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_manager.h"
#include "levels/drag_fixture.h"
#include "levels/stories/joe/joe9.h"

namespace joe9_test {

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
  const float justAbove = level().carY + 5;
  for (int i = 0; i < 10; ++i) {
    walker(true, 1, justAbove);
    game.frames(3);
  }
  EXPECT_EQ(level().count, 10);
  EXPECT_TRUE(level().over);
  walker(true, 1, justAbove);
  game.frames(3);
  EXPECT_EQ(level().count, 10) << "nothing moves once it is over";
  game.advance(1.1f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Joe9Test, WhatPassesBelowTheCarInAnotherLaneIsHitWhenTheCarMovesInFirst) {
  level().zombieSpeed = 10;  // time for the swipe before it passes
  const float end = anchored(Level + "/To2").y;
  engine::Handle<engine::GameObject> low(&walker(true, 2, level().carY - 5));
  engine::Handle<engine::GameObject> gone(&walker(true, 0, end + 0.1f));
  game.frames(3);
  EXPECT_EQ(level().count, 0);
  EXPECT_FALSE(gone) << "past its lane's end it is gone";
  ASSERT_TRUE(low);
  swipe(200);
  EXPECT_EQ(level().count, 1);
  game.frames(1);
  EXPECT_FALSE(low);
}

TEST_F(Joe9Test, APersonRunOverLosesOnce) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  walker(false, 0, level().carY + 5);
  walker(false, 1, level().carY + 5);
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

TEST_F(Joe9Test, SpawnsComeTheirIntervalApart) {
  game.loadScene("Joe9");
  game.frames(1);
  level().carY = -1e6;  // nothing is run over meanwhile
  const float lo = level().spawnRateMin, hi = level().spawnRateMax;
  double last = -1;
  int spawns = 0;
  for (int f = 0; f < 60 * 12; ++f) {
    const float before = level().timer;
    game.frames(1);
    if (level().timer >= before) continue;  // the timer starts again at each spawn
    if (last >= 0) {
      EXPECT_GE(now() - last, lo - 1e-3);
      EXPECT_LE(now() - last, hi + 1.0 / 60 + 1e-3);
    }
    last = now();
    ++spawns;
  }
  EXPECT_GE(spawns, static_cast<int>(12 / hi) - 1);
}

// The swipes a replay by name makes on the oldest walker, wherever the draw
// put it and the car: into a zombie's lane, out of a person's.
TEST_F(Joe9Test, SwipesByTheWalkersMarksSteerForZombiesAndAroundPeople) {
  const char* kSlot = R"({"events": [
    {"frame": 0, "drag": ["Canvas/Level/Car", "Aim"], "seconds": 0.016},
    {"frame": 3, "drag": ["Canvas/Level/Car", "Aim"], "seconds": 0.016},
    {"frame": 6, "drag": ["PassLeft", "Canvas/Level/Car"], "seconds": 0.016},
    {"frame": 9, "drag": ["PassRight", "Canvas/Level/Car"], "seconds": 0.016}]})";
  level().zombieSpeed = 0;
  // Half a second from the car, and about to reach it.
  for (float y : {level().carY + 120, level().carY + 5}) {
    for (bool zombie : {true, false}) {
      for (int lane = 0; lane < 3; ++lane) {
        for (int from = 0; from < 3; ++from) {
          SCOPED_TRACE(std::string(zombie ? "zombie" : "person") + " in lane " + std::to_string(lane) + ", car in " +
                       std::to_string(from) + ", at " + std::to_string(y));
          level().curCarPos = from;
          object(Car).transform().setAnchoredPosition(anchored(Level + "/Car" + std::to_string(from)));
          engine::GameObject& w = walker(zombie, lane, y);
          game.replayJson(kSlot);
          if (zombie)
            EXPECT_EQ(level().curCarPos, lane);
          else
            EXPECT_NE(level().curCarPos, lane);
          for (auto& kind : {&level().zombies, &level().humans}) (*kind)[static_cast<size_t>(lane)].clear();
          game.ctx().destroy(w);
          game.frames(1);
        }
      }
    }
  }
}

}  // namespace joe9_test
