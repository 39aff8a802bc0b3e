// Level282_fix through its scene: the smoking car dragged into the garage
// stops smoking, coughing and sputtering and smiles; the level passes a
// second later, its effect on the street that carries the script.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/text/label.h"
#include "levels/main/2xx/level282_fix.h"
#include "levels/drag_fixture.h"

namespace level282_fix_test {

using level_test::DragTest;

const std::string S = "Canvas/Level/Street";
const std::string Car = S + "/Car", Door = S + "/Garage/Door";

class Level282Test : public DragTest {
 protected:
  std::shared_ptr<engine::AudioClip> sputter;
  void openWithSounds() {
    sputter = sound("level282_sputter", 30);
    open("CaptainMary382");
  }
  bool happy() { return object(Car + "/Happy").activeSelf() && !object(Car + "/Sad").activeSelf(); }
  bool coughing() { return component<engine::Label>(S).enabled(); }
};

struct DropCase {
  const char* name;
  const char* on;  // a target, or a point in canvas units from the centre
  float x, y;
  bool mends;
};

class Level282Drops : public Level282Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level282Drops, OnlyTheGarageMendsTheCar) {
  const DropCase& c = GetParam();
  openWithSounds();
  EXPECT_EQ(playing(sputter), 1);
  EXPECT_EQ(component<engine::Label>(S).text(), "Cough! Cough!");
  engine::Vec3 home = world(Car);
  if (c.on) {
    EXPECT_EQ(slideUntil(Car, c.on, [&] { return happy(); }), c.mends);
  } else {
    drag(Car, at("Canvas/Level") + engine::Vec2{c.x, c.y});
  }
  EXPECT_EQ(object(Car + "/Smoke").activeSelf(), !c.mends);
  EXPECT_EQ(playing(sputter), c.mends ? 0 : 1);
  EXPECT_EQ(coughing(), !c.mends);
  EXPECT_EQ(component<TriggerEmitter>(Car).enabled(), !c.mends);
  if (!c.mends) {
    game.advance(1);
    EXPECT_NEAR(world(Car).y, home.y, 0.5f);
    game.advance(2);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);  // a second after
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(S), object(S));
  EXPECT_TRUE(wrong().empty());
  // Out and back into the garage: nothing more.
  drag(Car, S + "/Road");
  drag(Car, Door);
  game.advance(1.2f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(happy());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level282Drops,
                         ::testing::Values(DropCase{"IntoTheGarage", "Canvas/Level/Street/Garage/Door", 0, 0, true},
                                           DropCase{"BesideTheRoad", nullptr, -380, 0, false},
                                           DropCase{"HalfwayDownTheRoad", nullptr, 0, -100, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level282_fix_test
