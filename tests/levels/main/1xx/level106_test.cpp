// Level106 through its scene: the hat turned upside down by dragging round
// it takes the hair, and the hat with the hair on the girl's head wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/button_extended.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/1xx/level106.h"
#include "levels/drag_fixture.h"

namespace level106_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Girl = L + "Girl", Hat = L + "Hat", Hair = L + "Hair", Full = L + "HatWithHair";

class Level106Test : public DragTest {
 protected:
  void SetUp() override { open("Family206"); }
  Level106& level() { return component<Level106>("Canvas/Level"); }
  float hatAngle() { return object(Hat).transform().localEulerAngles().z; }
  bool hatOpen() { return component<engine::BoxCollider2D>(Hat).enabled(); }
  // The finger put down on the hat 150 pixels below its centre, then
  // taken round it by step degrees a frame (counter-clockwise when
  // positive) until it has gone degrees; it stays down.
  void turnHat(float degrees, float step) {
    const engine::Vec2 c = at(Hat);
    lastPoint_ = c + engine::Vec2{0, -150};
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
    const int n = static_cast<int>(std::lround(degrees / step));
    for (int i = 1; i <= n; ++i) {
      const double a = (step * i - 90) * 3.14159265358979323846 / 180;
      lastPoint_ = c + engine::Vec2{static_cast<float>(150 * std::cos(a)), static_cast<float>(150 * std::sin(a))};
      game.input().touchMove(0, lastPoint_);
      game.frames(1);
    }
  }
  void turnUpsideDown() {
    turnHat(180, 5);
    release();
  }
};

TEST_F(Level106Test, TheTurnedHatTakesTheHairAndOnTheGirlWinsOnce) {
  EXPECT_EQ(sprite(Girl), "emoji:🙂");
  EXPECT_FALSE(hatOpen());
  turnUpsideDown();
  EXPECT_FLOAT_EQ(hatAngle(), 180);
  EXPECT_TRUE(hatOpen());
  EXPECT_FALSE(component<ButtonExtended>(Hat).enabled());

  // Taking the hair leaves the girl bald.
  lastPoint_ = at(Hair);
  press(Hair);
  EXPECT_EQ(sprite(Girl), "emoji:😢");
  moveTo(at(Hat), 0.4f);
  release();
  EXPECT_FALSE(object(Hat).activeSelf());
  EXPECT_FALSE(object(Hair).activeSelf());
  ASSERT_TRUE(object(Full).activeSelf());

  EXPECT_FALSE(object(L + "SmileSound").activeSelf());
  ASSERT_TRUE(slideUntil(Full, Girl, [&] { return !object(Full).activeSelf(); }));
  EXPECT_EQ(sprite(Girl), "emoji:🤠");
  EXPECT_TRUE(object(L + "SmileSound").activeSelf());
  EXPECT_FALSE(dragEnabled(Full));
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  tap(Girl);
  game.advance(1.5);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Level106Test, TheHairDoesNotGoIntoTheUprightHat) {
  drag(Hair, Hat);
  game.advance(0.5);
  EXPECT_TRUE(object(Hat).activeSelf());
  EXPECT_TRUE(object(Hair).activeSelf());
  EXPECT_FALSE(object(Full).activeSelf());
  EXPECT_EQ(sprite(Girl), "emoji:😢");
  // Turned now, the hat takes the hair lying on it.
  turnUpsideDown();
  game.frames(2);
  EXPECT_FALSE(object(Hair).activeSelf());
  EXPECT_TRUE(object(Full).activeSelf());
}

// Turns of the hat with the finger held: it snaps to 180 only on a frame
// that ends inside 170..190, in either direction, and then stops turning
// though the finger goes on.
struct TurnCase {
  const char* name;
  float degrees;
  float step;
  bool snaps;
  float angle;  // where it stands after, when it did not snap
};

class Level106Turn : public Level106Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level106Turn, SnapsOnlyWhenAFrameEndsInTheWindow) {
  const TurnCase& c = GetParam();
  turnHat(c.degrees, c.step);
  EXPECT_EQ(hatOpen(), c.snaps);
  EXPECT_EQ(level().hatPressing, !c.snaps);  // the finger is still down
  if (c.snaps) {
    EXPECT_FLOAT_EQ(hatAngle(), 180);
    // Going on turning does nothing more.
    moveTo(at(Hat) + engine::Vec2{0, -120}, 0.3f);
    EXPECT_FLOAT_EQ(hatAngle(), 180);
  } else {
    EXPECT_NEAR(hatAngle(), c.angle, 0.05);
  }
  release();
}

const TurnCase kTurns[] = {
    {"QuarterTurn", 90, 5, false, 90},
    {"StopsAt169", 169, 13, false, 169},
    {"StopsAt171", 171, 9, true, 0},
    {"StopsAt189", 189, 21, true, 0},
    {"JumpsFrom160To200", 200, 40, false, 200},
    {"ClockwiseTo185", -175, -5, true, 0},
    {"ClockwiseJumpOver", -200, -40, false, 160},
};
INSTANTIATE_TEST_SUITE_P(Turns, Level106Turn, ::testing::ValuesIn(kTurns),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level106Test, TheLevelSoundComesEveryFiveSeconds) {
  auto hum = sound("hum", 0.5);
  component<engine::AudioSource>("Canvas/Level").setClip(hum);
  game.advance(4.6);
  EXPECT_EQ(playing(hum), 0);
  game.advance(0.5);
  EXPECT_EQ(playing(hum), 1);
  game.advance(4.6);
  EXPECT_EQ(playing(hum), 0);
  game.advance(0.5);
  EXPECT_EQ(playing(hum), 1);
}

}  // namespace level106_test
