// Level198 through its scene: the flashing light dropped on the car's roof
// lights up and pulses, the car moves up behind the other, which drives off,
// and the level is won 3 s after the snap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "levels/main/1xx/level198.h"
#include "levels/drag_fixture.h"

namespace level198_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Light = L + "Light";
// On the roof the light rides on the car.
const std::string PlacedLight = L + "Car/Light";
const std::string Car = L + "Car";
const std::string Car2 = L + "Car2";
const std::string Roof = L + "Car/Roof";

class Level198Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness298"); }
  Level198& level() { return component<Level198>("Canvas/Level"); }
  float lightScale() { return object(PlacedLight).transform().localScale().x; }
  // Slides the light towards the roof until it snaps; true when it did.
  bool dropOnRoof() {
    DraggableItem& light = component<DraggableItem>(Light);
    return slideUntil(Light, Roof, [&light] { return !light.enabled(); });
  }
};

TEST_F(Level198Test, TheLightSnapsPulsesAndTheOtherCarMakesWayThenWinsThreeSecondsLater) {
  auto snap = sound("snap", 0.5);
  level().snapSound.name = "snap";
  auto* siren = object("Canvas/Level").getComponent<engine::AudioSource>();
  ASSERT_NE(siren, nullptr);
  siren->setClip(sound("siren", 5));
  const engine::Vec2 car = anchored(Car), car2 = anchored(Car2);
  EXPECT_EQ(sprite(Light), "emoji:🔴");

  ASSERT_TRUE(dropOnRoof());
  const double snapped = game.ctx().time().time;
  EXPECT_EQ(sprite(PlacedLight), "emoji:🚨");
  EXPECT_EQ(playing(snap), 1);
  engine::Vec3 light = object(PlacedLight).transform().position(), roof = object(Roof).transform().position();
  EXPECT_NEAR(light.x, roof.x, 0.5f);
  EXPECT_NEAR(light.y, roof.y, 0.5f);
  EXPECT_FALSE(siren->isPlaying());

  // The car's move takes a second; the siren starts and the other car goes
  // when it arrives. The light stays on the roof.
  game.advance(0.5);
  EXPECT_LT(anchored(Car).y, car.y);
  EXPECT_GT(anchored(Car).y, car.y - 250);
  EXPECT_FLOAT_EQ(anchored(Car2).x, car2.x);
  game.advance(0.6);
  EXPECT_NEAR(anchored(Car).y, car.y - 250, 0.01f);
  EXPECT_TRUE(siren->isPlaying());
  game.advance(1);
  EXPECT_LT(anchored(Car2).x, car2.x - 300);
  light = object(PlacedLight).transform().position();
  roof = object(Roof).transform().position();
  EXPECT_NEAR(light.x, roof.x, 0.5f);
  EXPECT_NEAR(light.y, roof.y, 0.5f);

  // The win comes 3 s after the snap, under the level.
  EXPECT_TRUE(correct().empty());
  while (correct().empty() && game.ctx().time().time - snapped < 4) game.frames(1);
  EXPECT_NEAR(game.ctx().time().time - snapped, 3, 2.5 / 60);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level198Test, TheLightKeepsPulsingAndCannotBeDraggedAgain) {
  ASSERT_TRUE(dropOnRoof());
  const double snapped = game.ctx().time().time;
  // Four pulses out and back until the win: up to 1.8 and down to 1 each.
  float low = 10, high = 0;
  int turns = 0;
  float last = lightScale();
  bool rising = true;
  while (game.ctx().time().time - snapped < 2.4) {
    game.frames(1);
    const float s = lightScale();
    if ((s < last) == rising) {
      ++turns;
      rising = !rising;
    }
    last = s;
    low = std::min(low, s);
    high = std::max(high, s);
  }
  EXPECT_NEAR(low, 1, 0.02f);
  EXPECT_NEAR(high, 1.8f, 0.02f);
  EXPECT_GE(turns, 4);
  // A second drop of the light moves nothing and adds no second win.
  const engine::Vec3 before = object(PlacedLight).transform().position();
  drag(PlacedLight, engine::Vec2{100, 300});
  EXPECT_NEAR(object(PlacedLight).transform().position().x, before.x, 0.5f);
  EXPECT_NEAR(object(PlacedLight).transform().position().y, before.y, 0.5f);
  expectPassesOnce();
}

TEST_F(Level198Test, TheLightDroppedBesideTheCarStaysWhereItIsAndNothingHappens) {
  const engine::Vec2 car = anchored(Car);
  drag(Light, engine::Vec2{900, 400});
  game.advance(4);
  EXPECT_TRUE(dragEnabled(Light));
  EXPECT_EQ(sprite(Light), "emoji:🔴");
  EXPECT_FLOAT_EQ(anchored(Car).y, car.y);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
  // It can still go on the roof from there.
  ASSERT_TRUE(dropOnRoof());
  expectPassesOnce();
}

}  // namespace level198_test
