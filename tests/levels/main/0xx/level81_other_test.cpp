// Level81_other through its scene: the box slides open to the left, the
// match lights on the strip and the burning match pops the balloon.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "levels/main/0xx/level81_other.h"
#include "levels/drag_fixture.h"

namespace level81_other_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string BoxButton = L + "BoxButton", Match = L + "Match", Strike = L + "Strike", Balloon = L + "Balloon";

class Level81OtherTest : public DragTest {
 protected:
  void SetUp() override { open("Family481"); }
  Level81_other& level() { return component<Level81_other>("Canvas/Level"); }
  // Finger 0 pressed on the box and moved by v in viewport units; held
  // until release().
  void slideBox(engine::Vec2 v) {
    lastPoint_ = at(BoxButton);
    press(BoxButton);
    moveTo({lastPoint_.x + v.x * 1080, lastPoint_.y + v.y * 1920});
  }
  void openBox() {
    slideBox({-0.15f, 0});
    release();
  }
};

// Angles from straight up, clockwise; lengths in viewport units.
struct Slide {
  const char* name;
  engine::Vec2 v;
  bool opens;
};

class Level81OtherSlide : public Level81OtherTest, public ::testing::WithParamInterface<Slide> {};

TEST_P(Level81OtherSlide, OnlyALongEnoughSlideToTheLeftOpensTheBox) {
  const Slide& s = GetParam();
  slideBox(s.v);
  EXPECT_EQ(level().over, s.opens);
  EXPECT_EQ(object(Match).activeSelf(), s.opens);
  EXPECT_EQ(object(BoxButton).activeSelf(), !s.opens);
  EXPECT_EQ(sprite(L + "Box"), s.opens ? "matchbox_open" : "matchbox_closed");
  release();
}

INSTANTIATE_TEST_SUITE_P(
    Slides, Level81OtherSlide,
    ::testing::Values(Slide{"StraightLeft", {-0.1f, 0}, true}, Slide{"LeftAndABitDown", {-0.1f, -0.05f}, true},
                      Slide{"LeftTooShort", {-0.06f, 0}, false}, Slide{"StraightDown", {0, -0.2f}, false},
                      Slide{"UpLeftPast45", {-0.1f, 0.12f}, false}, Slide{"DownLeftPast132", {-0.1f, -0.12f}, false},
                      Slide{"Right", {0.2f, 0}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level81OtherTest, ReleasingStopsTheTestUntilTheNextPress) {
  slideBox({0.05f, 0});
  release();
  EXPECT_FALSE(level().kibirtKutusuHolding);
  // The pointer left far to the left with no finger on the box: nothing.
  game.input().touchDown(0, at(BoxButton) + engine::Vec2{-400, 0});
  game.frames(3);
  game.input().touchUp(0);
  game.frames(1);
  EXPECT_FALSE(level().over);
  openBox();
  EXPECT_TRUE(level().over);
}

TEST_F(Level81OtherTest, TheStruckMatchPopsTheBalloonAndWinsOnce) {
  auto open = sound("box", 0.3), strike = sound("strike", 0.3), pop = sound("pop", 0.3), mouse = sound("mouse", 1);
  level().kutuAcmaSound = {"box"};
  level().kibritCakmaSound = {"strike"};
  level().topPatlamaSound = {"pop"};
  level().fareSound = {"mouse"};
  openBox();
  EXPECT_EQ(playing(open), 1);
  // The unlit match on the balloon does nothing; it goes round the strip.
  lastPoint_ = at(Match);
  press(Match);
  moveTo(lastPoint_ + engine::Vec2{600, 0});
  moveTo(at(Balloon));
  release();
  EXPECT_FALSE(level().isKibritBurning);
  EXPECT_TRUE(object(Balloon).activeSelf());
  drag(Match, Strike);
  EXPECT_TRUE(level().isKibritBurning);
  EXPECT_EQ(sprite(Match), "match_burning");
  EXPECT_EQ(playing(strike), 1);
  drag(Match, Balloon);
  EXPECT_FALSE(component<TriggerEmitter>(Match).enabled());
  EXPECT_FALSE(component<engine::Collider2D>(Match).enabled());
  EXPECT_EQ(playing(pop), 1);
  game.advance(1.3f);
  EXPECT_FALSE(object(Balloon).activeSelf());
  // The pop animation's event drops the mouse with its sound.
  EXPECT_EQ(playing(mouse), 1);
  // One source per clip on the level's object.
  EXPECT_EQ(level().sounds.size(), 4u);
  EXPECT_TRUE(correct().empty());
  game.advance(1.8f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The spent match on the balloon again changes nothing.
  drag(Match, Balloon);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level81OtherTest, ReplayingAClipRestartsItsOwnSource) {
  auto strike = sound("strike", 2);
  level().kibritCakmaSound = {"strike"};
  level().PlayOneShotSound(level().kibritCakmaSound);
  game.advance(0.5f);
  level().PlayOneShotSound(level().kibritCakmaSound);
  EXPECT_EQ(level().sounds.size(), 1u);
  EXPECT_EQ(playing(strike), 1);
  EXPECT_LT(level().sounds.at("strike")->time(), 0.1);
}

}  // namespace level81_other_test
