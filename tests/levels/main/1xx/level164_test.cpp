// Level164 through its scene: the hamburger held near Timmy's mouth makes
// him happy, and the broccoli pushed in meanwhile with a second finger
// wins; the hamburger in his mouth is wrong and flies home.
#include "levels/main/1xx/level164.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "levels/drag_fixture.h"

namespace level164_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Ham = L + "Hamburger", Bro = L + "Broccoli", Mouth = L + "Mouth", Timmy = L + "Timmy";

class Level164Test : public DragTest {
 protected:
  void SetUp() override {
    open("Prison264");
    hamHome = anchored(Ham);
    broHome = anchored(Bro);
  }
  Level164& level() { return component<Level164>("Canvas/Level"); }
  float toMouth(const std::string& food) { return engine::Vec2::distance(anchored(food), anchored(Mouth)); }
  // A finger on food, carried to dx canvas units right of the mouth.
  void hold(int finger, const std::string& food, float dx) {
    fingerDown(finger, at(food));
    engine::Vec2 m = at(Mouth);
    for (int i = 1; i <= 10; ++i) {
      engine::Vec2 from = at(food);
      fingerMove(finger, from + (engine::Vec2{m.x + dx, m.y} - from) * (static_cast<float>(i) / 10));
    }
    game.frames(1);
  }
  engine::Vec2 hamHome, broHome;
};

// The hamburger held (or not) at a distance from the mouth, then the
// broccoli brought to one with the other finger.
struct FeedCase {
  const char* name;
  std::optional<float> ham;
  float bro;
  bool wins;
  const char* face;  // Timmy's face afterwards
};

class Level164Feeds : public Level164Test, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(Level164Feeds, TheBroccoliGoesInOnlyWhileTheHamburgerMakesHimHappy) {
  const FeedCase& c = GetParam();
  if (c.ham) {
    hold(0, Ham, *c.ham);
    EXPECT_NEAR(toMouth(Ham), *c.ham, 2);
  }
  hold(1, Bro, c.bro);
  EXPECT_TRUE(wrong().empty());
  if (!c.wins) {
    EXPECT_FALSE(level().over);
    EXPECT_EQ(sprite(Timmy), c.face);
    fingerUp(1);
    if (c.ham) fingerUp(0);
    game.advance(1.2);
    EXPECT_NEAR(anchored(Bro).x, broHome.x, 0.5f) << "the broccoli flew home";
    EXPECT_NEAR(anchored(Bro).y, broHome.y, 0.5f);
    EXPECT_NEAR(anchored(Ham).x, hamHome.x, 0.5f);
    EXPECT_EQ(sprite(Timmy), "emoji:🤔");
    game.advance(3);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  EXPECT_TRUE(level().over);
  EXPECT_EQ(sprite(Timmy), "emoji:😠");
  EXPECT_FALSE(component<DraggableItem>(Bro).enabled());
  EXPECT_FALSE(component<DraggableItem>(Ham).enabled());
  game.advance(1.1);
  EXPECT_NEAR(object(Bro).transform().localScale().x, 0, 0.01f);
  EXPECT_NEAR(toMouth(Bro), 0, 1);
  EXPECT_NEAR(anchored(Ham).x, hamHome.x, 0.5f) << "the hamburger was let go and flew home";
  EXPECT_TRUE(correct().empty());  // the win comes 1.5 s after the bite
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  fingerUp(1);
  fingerUp(0);
  hold(0, Ham, 50);  // the foods are off now: nothing more happens
  EXPECT_EQ(sprite(Timmy), "emoji:😠");
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Distances, Level164Feeds,
    ::testing::Values(FeedCase{"BroccoliAlone", std::nullopt, 0, false, "emoji:🤔"},
                      FeedCase{"HamburgerTooFar", 150.0f, 0, false, "emoji:🤔"},
                      FeedCase{"BroccoliNotInTheMouth", 60.0f, 40, false, "emoji:😋"},
                      FeedCase{"HamburgerAt30BroccoliIn", 30.0f, 10, true, ""},
                      FeedCase{"HamburgerAt90BroccoliIn", 90.0f, 0, true, ""}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level164Test, TheHamburgerInTheMouthIsOneWrongMarkAndFliesHome) {
  auto yey = sound("yey", 0.3);
  level().yeySound = {"yey"};
  hold(0, Ham, 60);
  EXPECT_EQ(sprite(Timmy), "emoji:😋");
  EXPECT_EQ(playing(yey), 1);
  EXPECT_TRUE(wrong().empty());
  engine::Vec2 m = at(Mouth);
  fingerMove(0, {m.x + 20, m.y});
  game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(level().hamActive);
  EXPECT_FALSE(component<DraggableItem>(Ham).dragging);
  fingerMove(0, m);  // the finger stays, the hamburger does not follow
  game.advance(0.5);
  EXPECT_EQ(wrong().size(), 1u) << "no second mark while it flies";
  game.advance(0.6);
  EXPECT_NEAR(anchored(Ham).x, hamHome.x, 0.5f);
  EXPECT_NEAR(anchored(Ham).y, hamHome.y, 0.5f);
  EXPECT_TRUE(level().hamActive);
  EXPECT_EQ(sprite(Timmy), "emoji:🤔");
  EXPECT_FALSE(level().over);
  fingerUp(0);
  // Nothing was reset: the level is still won the usual way.
  hold(0, Ham, 40);
  hold(1, Bro, 0);
  EXPECT_TRUE(level().over);
  EXPECT_GT(runUntilPassed(), 0);
}

TEST_F(Level164Test, ADragCaughtWhileFlyingHomeStopsTheFlight) {
  hold(0, Bro, 200);
  fingerUp(0);
  game.advance(0.3);
  engine::Vec2 midway = anchored(Bro);
  EXPECT_GT(engine::Vec2::distance(midway, broHome), 5);
  fingerDown(0, at(Bro));
  game.advance(1.2);
  EXPECT_NEAR(anchored(Bro).x, midway.x, 2) << "held, it does not go on home";
  fingerUp(0);
  game.advance(1.1);
  EXPECT_NEAR(anchored(Bro).x, broHome.x, 0.5f);
}

}  // namespace level164_test
