// Level109 through its scene: the trap dragged into the rabbit's way
// catches it when the box is pressed; without it the rabbit reaches its box
// and the run is set up again.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/1xx/level109.h"
#include "levels/drag_fixture.h"

namespace level109_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Box = L + "Box", Rabbit = L + "Rabbit", Trap = L + "Trap", Shadow = L + "RabbitShadow";

class Level109Test : public DragTest {
 protected:
  void SetUp() override { open("Agent209"); }
  bool boxPressable() { return component<ButtonExtended>(Box).enabled(); }
  bool rabbitBody() { return component<engine::CircleCollider2D>(Rabbit).enabled(); }
  // The trap dropped at an offset from the middle of the rabbit's way.
  void trapAt(engine::Vec2 fromPath) {
    drag(Trap, (at(Rabbit) + at(Box)) * 0.5f + fromPath);
    game.frames(1);
  }
  void expectWaiting() {
    EXPECT_EQ(sprite(Box), "box_closed");
    EXPECT_TRUE(boxPressable());
    EXPECT_FALSE(rabbitBody());
    EXPECT_TRUE(object(Shadow).activeSelf());
    EXPECT_TRUE(object(Rabbit).activeSelf());
    EXPECT_TRUE(dragEnabled(Trap));
  }
};

TEST_F(Level109Test, TheTrapInTheWayCatchesTheRabbitAtTheMomentOfContactAndWinsOnce) {
  auto snap = sound("trap_snap", 0.5), steps = sound("rabbit_steps", 3);
  component<engine::AudioSource>("Canvas/Level").setClip(snap);
  component<engine::AudioSource>(Rabbit).setClip(steps);
  expectWaiting();
  trapAt({0, 0});
  engine::Vec2 trap = at(Trap);
  tap(Box);
  game.frames(1);
  EXPECT_EQ(sprite(Box), "box_open");
  EXPECT_FALSE(boxPressable());
  EXPECT_TRUE(rabbitBody());
  EXPECT_FALSE(object(Shadow).activeSelf());
  EXPECT_FALSE(dragEnabled(Trap));
  EXPECT_EQ(playing(steps), 1);
  // It runs until it touches the trap, and there it stays caught.
  for (int i = 0; i < 240 && object(Rabbit).activeSelf(); ++i) game.frames(1);
  ASSERT_FALSE(object(Rabbit).activeSelf());
  float reach = (component<engine::CircleCollider2D>(Rabbit).radius() + object(Trap).transform().sizeDelta().x / 2);
  EXPECT_NEAR(at(Rabbit).x - trap.x, reach, 15);  // it comes from the right
  EXPECT_EQ(sprite(Trap), "trap_closed");
  EXPECT_EQ(playing(steps), 0);
  EXPECT_EQ(playing(snap), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The box and the trap no longer answer.
  tap(Box);
  drag(Trap, Box);
  EXPECT_LT(engine::Vec2::distance(at(Trap), trap), 1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// Where the trap lies when the box is pressed: only on the rabbit's way
// does it catch the rabbit; elsewhere the rabbit reaches its box after 3 s.
struct TrapCase {
  const char* name;
  bool moved;
  engine::Vec2 fromPath;
  bool caught;
};

class Level109Trap : public Level109Test, public ::testing::WithParamInterface<TrapCase> {};

TEST_P(Level109Trap, OnlyATrapOnTheWayCatchesTheRabbit) {
  const TrapCase& c = GetParam();
  if (c.moved) trapAt(c.fromPath);
  tap(Box);
  game.advance(2.9);
  EXPECT_EQ(object(Rabbit).activeSelf(), !c.caught);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.2);
  if (c.caught) {
    EXPECT_TRUE(wrong().empty());
    EXPECT_GT(runUntilPassed(), 0);
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_LT(engine::Vec2::distance(at(Rabbit), at(Box)), 1);
  EXPECT_EQ(sprite(Box), "box_open");
  EXPECT_TRUE(correct().empty());
}

const TrapCase kTraps[] = {
    {"LeftWhereItWas", false, {}, false},
    {"AboveTheWay", true, {0, 330}, false},
    {"BelowTheWay", true, {0, -330}, false},
    {"OnTheWay", true, {0, 0}, true},
    {"TouchingTheWay", true, {0, 140}, true},
    {"JustBeforeTheBox", true, {-170, 0}, true},
};
INSTANTIATE_TEST_SUITE_P(Places, Level109Trap, ::testing::ValuesIn(kTraps),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level109Test, ReachingTheBoxResetsTheRunAfterTheWrongEffectForAFreshTry) {
  trapAt({0, 330});
  engine::Vec2 rabbit = at(Rabbit), trap = at(Trap);
  tap(Box);
  // The trap cannot be moved while the rabbit runs.
  game.advance(1);
  drag(Trap, Rabbit);
  EXPECT_LT(engine::Vec2::distance(at(Trap), trap), 1);
  game.advance(2.2);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_FALSE(boxPressable());
  while (!wrong().empty()) game.frames(1);
  game.frames(1);
  expectWaiting();
  EXPECT_LT(engine::Vec2::distance(at(Rabbit), rabbit), 1);
  EXPECT_LT(engine::Vec2::distance(at(Trap), trap), 1);  // the trap stays where it was left
  // A fresh try with the trap on the way wins.
  trapAt({0, 0});
  tap(Box);
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level109_test
