// Level238 through its scene: the crossing piece within 30 of its slot,
// dropped or still held, snaps in; the cars stop either side and the man
// walks across.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "levels/main/2xx/level238.h"
#include "levels/drag_fixture.h"

namespace level238_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Crossing = L + "Crossing", Slot = L + "CrossingSlot";

class Level238Test : public DragTest {
 protected:
  bool snapped() { return !dragEnabled(Crossing); }
  // The piece held at the slot's centre plus by, come in straight along by
  // so that it was never nearer on its way.
  void holdAt(engine::Vec2 by) {
    float far = by.length();
    engine::Vec2 along = far > 0 ? by * (std::max(far, 300.0f) / far) : engine::Vec2{300, 0};
    lastPoint_ = at(Crossing);
    press(Crossing);
    moveTo(at(Slot) + along);
    moveTo(at(Slot) + by);
  }
};

struct SnapCase {
  const char* name;
  engine::Vec2 by;
  bool snaps;
};

class Level238Snaps : public Level238Test, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(Level238Snaps, ThePieceSnapsWithin30OfItsSlot) {
  const SnapCase& c = GetParam();
  open("SmithJoe338");
  auto traffic = sound("traffic238", 30), steps = sound("level238_steps", 0.5);
  auto& level = component<engine::AudioSource>("Canvas/Level");
  level.setClip(traffic);
  level.play();
  holdAt(c.by);
  game.frames(1);
  // It snaps while the finger still holds it.
  EXPECT_EQ(snapped(), c.snaps);
  release();
  game.frames(1);
  if (!c.snaps) {
    // Left where it was let go; the traffic goes on.
    EXPECT_NEAR(world(Crossing).x, world(Slot).x + c.by.x, 0.01f);
    float x = world(L + "Car1").x;
    game.advance(0.2f);
    EXPECT_LT(world(L + "Car1").x, x);
    EXPECT_EQ(playing(traffic), 1);
    game.advance(5);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  EXPECT_NEAR(world(Crossing).x, world(Slot).x, 0.01f);
  EXPECT_NEAR(world(Crossing).y, world(Slot).y, 0.01f);
  EXPECT_EQ(playing(traffic), 0);
  // The cars stand either side of it, and stay.
  for (float wait : {0.0f, 0.3f}) {
    game.advance(wait);
    for (const std::string car : {"Car1", "Car2"}) {
      EXPECT_NEAR(world(L + car).x, world(L + car + "Stop").x, 0.01f) << car;
      EXPECT_NEAR(world(L + car).y, world(L + car + "Stop").y, 0.01f) << car;
    }
  }
  EXPECT_EQ(playing(steps), 1);
  // The man crosses in 3 s.
  engine::Vec3 from = world(L + "Man");
  game.advance(1.4f);
  EXPECT_GT(world(L + "Man").y, from.y + 50);
  EXPECT_LT(world(L + "Man").y, world(L + "OtherSide").y - 5);
  game.advance(1.5f);
  EXPECT_NEAR(world(L + "Man").y, world(L + "OtherSide").y, 0.5f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The piece stays put.
  drag(Crossing, at(Crossing) + engine::Vec2{0, -400});
  EXPECT_NEAR(world(Crossing).y, world(Slot).y, 0.01f);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level238Snaps,
                         ::testing::Values(SnapCase{"OnItsSlot", {0, 0}, true},
                                           SnapCase{"Exactly30Right", {30, 0}, true},
                                           SnapCase{"Exactly30Below", {0, -30}, true},
                                           SnapCase{"Diagonally29", {20.5f, 20.5f}, true},
                                           SnapCase{"JustPast30", {31, 0}, false},
                                           SnapCase{"FarOff", {200, 0}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level238Test, TheCarsRaceRoundAndRoundUntilTheCrossingIsIn) {
  open("SmithJoe338");
  engine::Vec3 car1 = world(L + "Car1"), car2 = world(L + "Car2");
  game.advance(0.6f);
  EXPECT_LT(world(L + "Car1").x, car1.x - 100);
  EXPECT_GT(world(L + "Car2").x, car2.x + 100);
  EXPECT_NEAR(world(L + "Car1").y, car1.y, 0.01f);
  // Past the far edge each comes round again from where it started.
  game.advance(0.65f);
  EXPECT_NEAR(world(L + "Car1").x, -500, 20);
  EXPECT_LT(world(L + "Car2").x, car2.x + 200);
  game.advance(0.1f);
  EXPECT_GT(world(L + "Car1").x, car1.x - 300);
  EXPECT_EQ(passes(), 0);
}

}  // namespace level238_test
