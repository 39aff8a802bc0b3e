// Joe7 through its scene: the zombies walk at Joe; with the sewer open, those
// that cross it fall in and five falls win; one that reaches Joe loses once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe7.h"

namespace joe7_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Street = Level + "/Street", Joe = Street + "/Joe", Lid = Level + "/sewerLid";

class Joe7Test : public DragTest {
 protected:
  void SetUp() override {
    steps = sound("joe7_steps", 2);
    open("Joe7");
  }
  Joe7& level() { return component<Joe7>(Level); }
  void openSewer() { drag(Lid, at(Lid) + engine::Vec2{200, 450}); }
  std::shared_ptr<engine::AudioClip> steps;
};

TEST_F(Joe7Test, FiveZombiesInTheOpenSewerWinOnce) {
  openSewer();
  EXPECT_TRUE(level().isSewerOpen);
  ASSERT_TRUE(runUntil([&] { return level().count == 5; }, 6));
  EXPECT_TRUE(level().zombies.empty());
  EXPECT_EQ(sprite(Joe), "emoji:🙆");
  EXPECT_FALSE(component<engine::AudioSource>(Level).enabled());
  const double fifth = now();
  // Dragged after the win, Joe makes no sound any more.
  press(Joe);
  EXPECT_EQ(playing(steps), 0);
  release();
  runTo(fifth, 1.4);
  EXPECT_TRUE(correct().empty());
  runTo(fifth, 1.6);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Joe7Test, WithTheLidOnTheZombiesWalkOverAndReachJoeOnce) {
  level_test::ReloadCount reloads(*this);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 8));
  EXPECT_EQ(level().count, 0) << "no zombie falls through the lid";
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  // The others touch Joe too while the effect shows: still one effect.
  const engine::Vec2 stopped = anchored(Street + "/zombie3");
  game.advance(0.5f);
  EXPECT_EQ(anchored(Street + "/zombie3").x, stopped.x) << "the zombies stop";
  EXPECT_EQ(wrong().size(), 1u);
  reloads.expectOnce();
  EXPECT_FALSE(level().over) << "the level starts afresh";
}

TEST_F(Joe7Test, TheLidPutBackClosesTheSewer) {
  const engine::Vec2 home = at(Lid);
  openSewer();
  drag(Lid, home);
  EXPECT_FALSE(level().isSewerOpen);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 8));
  EXPECT_EQ(level().count, 0);
}

TEST_F(Joe7Test, DraggingJoeIsHeardUntilHeIsLetGo) {
  press(Joe);
  EXPECT_EQ(playing(steps), 1);
  moveTo(at(Joe) + engine::Vec2{0, 100});
  release();
  EXPECT_EQ(playing(steps), 0);
}

TEST_F(Joe7Test, LowerFiguresAreDrawnInFrontAndZombiesFaceJoe) {
  game.advance(0.5f);
  // zombie1 starts lowest, zombie5 highest; Joe stands between.
  auto index = [&](const std::string& name) { return object(Street + "/" + name).transform().siblingIndex(); };
  EXPECT_LT(index("zombie5"), index("zombie4"));
  EXPECT_LT(index("zombie2"), index("zombie1"));
  EXPECT_LT(index("zombie4"), index("Joe"));
  EXPECT_EQ(object(Street + "/zombie1").transform().localScale().x, -1) << "left of Joe";
  // Round below the zombies to their left.
  lastPoint_ = at(Joe);
  press(Joe);
  moveTo(lastPoint_ + engine::Vec2{0, -550}, 0.2f);
  moveTo(lastPoint_ + engine::Vec2{-1000, 0}, 0.3f);
  release();
  game.frames(2);
  ASSERT_FALSE(level().over);
  EXPECT_EQ(object(Street + "/zombie3").transform().localScale().x, 1) << "right of Joe";
}

}  // namespace joe7_test
