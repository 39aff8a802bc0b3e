// CaptainMary4 through its scene: loaded, raised to 30 degrees or more and
// fired, the ball hits the pirate ship and wins; a flat barrel misses and the
// level reloads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary4.h"

namespace captain_mary4_test {

using level_test::DragTest;

// The fixture loads the ball, turns the barrel with a circling finger and brings the torch to the
// fuse; the tests then follow the fire, the ball and the blast. Loading must come before lighting,
// as the fuse ignores the torch while the barrel is empty. Raising comes in between, because the
// barrel's angle when the shot goes off decides between hit and miss.
const std::string Level = "Canvas/Level";
const std::string Barrel = Level + "/Barrel", Ball = Barrel + "/Ball", Loose = Level + "/LooseBall",
                  Torch = Level + "/Torch", Fuse = Level + "/trig";

class CaptainMary4Test : public DragTest {
 public:
  CaptainMary4Test() { open("CaptainMary4"); }
  CaptainMary4& level() { return component<CaptainMary4>(Level); }
  RotateableItem& barrel() { return component<RotateableItem>(Barrel); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // The ball in the barrel shows as loaded through its Image, while its object can be hidden
  // separately once the shot has hit.
  bool loaded() { return component<engine::Image>(Ball).enabled(); }
  void load() { drag(Loose, Ball); }
  void light() { drag(Torch, Fuse); }
  // The finger circles the breech counter-clockwise (screen points are y up).
  void raise(float degrees) {
    const engine::Vec2 c = at(Barrel);
    const float r = 120;
    auto on = [&](float deg) {
      return engine::Vec2{c.x + r * std::cos(deg * engine::kDeg2Rad), c.y + r * std::sin(deg * engine::kDeg2Rad)};
    };
    // The touch goes straight to the input because it starts beside the barrel, 120 from its
    // centre, and not on the centre. lastPoint_ must then be set by hand for moveTo to carry on
    // from there.
    game.input().touchDown(0, on(0));
    game.frames(1);
    lastPoint_ = on(0);
    // The finger moves 5 degrees a frame, so raise(45) makes nine moves and raise(20) four. The
    // added 0.01 keeps a rounding error from dropping the last one.
    for (float d = 5; d <= degrees + 0.01f; d += 5) moveTo(on(d), 1.0f / 60);
    release();
  }
};

TEST_F(CaptainMary4Test, LoadedRaisedAndLitTheBallHitsThePirateAndWinsOnce) {
  load();
  EXPECT_TRUE(loaded());
  EXPECT_FALSE(shown(Loose));
  raise(45);
  EXPECT_TRUE(level().isSnapped);
  EXPECT_FALSE(barrel().enabled()) << "the raised barrel locks";
  light();
  EXPECT_TRUE(shown(Level + "/Fire"));
  EXPECT_FALSE(component<TriggerEmitter>(Torch).enabled());
  // The wait covers both the burning fuse and the ball's flight.
  ASSERT_TRUE(runUntil([&] { return shown(Level + "/Blast"); }, 8));
  EXPECT_FALSE(shown(Level + "/Fire"));
  EXPECT_FALSE(shown(Ball));
  EXPECT_TRUE(shown(Level + "/Pirate/Dazed"));
  EXPECT_FALSE(shown(Level + "/Pirate/Grin"));
  light();  // the torch again after the hit: nothing more
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary4Test, TheFuseStaysUnlitUntilTheBallIsLoaded) {
  light();
  game.advance(2);
  EXPECT_FALSE(shown(Level + "/Fire"));
  // The torch must stay usable after the refused try, since the same torch lights the fuse once
  // the ball is in.
  EXPECT_TRUE(component<TriggerEmitter>(Torch).enabled());
  load();
  light();
  EXPECT_TRUE(shown(Level + "/Fire"));
}

TEST_F(CaptainMary4Test, TheBarrelLocksFromThirtyDegreesOn) {
  const struct {
    float angle;
    bool locks;
  } kCases[] = {{29.9f, false}, {30, true}, {45, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.angle);
    game.loadScene("CaptainMary4");
    game.frames(1);
    // The angle is set directly because the finger's 5-degree steps could not place it at 29.9,
    // just under the limit.
    barrel().angle = c.angle;
    game.frames(2);
    EXPECT_EQ(level().isSnapped, c.locks);
    EXPECT_EQ(barrel().enabled(), !c.locks);
  }
}

TEST_F(CaptainMary4Test, AFlatBarrelMissesAndReloadsTwoSecondsAfterTheShot) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  load();
  // Four steps end at 20 degrees, short of the 30 at which the barrel locks.
  raise(20);
  EXPECT_FALSE(level().isSnapped);
  light();
  game.advance(1.6);
  EXPECT_FALSE(shown(Level + "/Fire")) << "the shot is fired";
  EXPECT_FALSE(barrel().enabled()) << "an unraised barrel turns no more";
  // Read after the shot, as the starting point for measuring how far the ball flies in the next
  // second.
  const float x = world(Ball).x;
  game.advance(1);
  EXPECT_GT(world(Ball).x, x + 100) << "the ball flies off flat";
  EXPECT_FALSE(shown(Level + "/Blast"));
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3));
  EXPECT_EQ(wrong().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

}  // namespace captain_mary4_test
