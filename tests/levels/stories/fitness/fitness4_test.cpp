// Fitness4 through its scene: the handle of the girl's step raises it; level
// (within 30) with the next she walks over, and five steps win.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness4.h"

namespace fitness4_test {

using level_test::DragTest;

std::string handle(int i) { return "Canvas/Level/Handle" + std::to_string(i); }
std::string step(int i) { return "Canvas/Level/Step" + std::to_string(i); }

class Fitness4Test : public DragTest {
 public:
  Fitness4Test() { open("Fitness4"); }
  Fitness4& level() { return component<Fitness4>("Canvas/Level"); }
  float height(int i) { return object(step(i)).transform().sizeDelta().y; }
  // Handle i moved up by dy in one frame, the finger held.
  void raise(int i, float dy) {
    lastPoint_ = at(handle(i));
    press(handle(i));
    moveTo(lastPoint_ + engine::Vec2{0, dy}, 1.0f / 60);
    game.frames(2);  // the step follows its handle a frame later
  }
  // Handle i dragged until its step is level with the next, then a walk.
  void climb(int i) {
    drag(handle(i), at(handle(i)) + engine::Vec2{0, height(i + 1) - height(i)});
    game.advance(1.2);
  }
};

TEST_F(Fitness4Test, FiveStepsUpTheGirlWinsOnce) {
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    climb(i);
    EXPECT_EQ(level().currentStep, i + 1);
    EXPECT_NEAR(object("Canvas/Level/Girl").transform().position().x, object(handle(i + 1)).transform().position().x, 0.5);
    EXPECT_EQ(dragEnabled(handle(i)), false);
  }
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(object("Canvas/Level/Girl/Proud").activeSelf());
  expectPassesOnce();
}

TEST_F(Fitness4Test, SheStepsOverAtADifferenceOfThirtyAndNotMore) {
  struct Case {
    float short_;  // how far short of the next step's height the handle stops
    bool steps;
  };
  for (const Case c : {Case{30, true}, Case{31, false}, Case{-30, true}, Case{-31, false}}) {
    SCOPED_TRACE(c.short_);
    game.loadScene("Fitness4");
    game.frames(1);
    raise(0, height(1) - height(0) - c.short_);
    EXPECT_NEAR(height(1) - height(0), c.short_, 0.01);
    EXPECT_EQ(level().currentStep, c.steps ? 1 : 0);
    EXPECT_EQ(component<DraggableItem>(handle(0)).dragging, !c.steps) << "a step ends the drag";
    release();
  }
}

TEST_F(Fitness4Test, TheGirlRidesHerStepAndAnotherHandleNeverMovesHer) {
  raise(0, 50);
  const engine::Transform& s = object(step(0)).transform();
  EXPECT_NEAR(anchored("Canvas/Level/Girl").y, s.anchoredPosition().y + s.sizeDelta().y, 0.01);
  release();
  // A handle the scene left off, switched on: its step follows, she stays.
  component<DraggableItem>(handle(3)).Enable();
  raise(3, height(4) - height(3));
  release();
  EXPECT_NEAR(height(3), height(4), 0.01);
  EXPECT_EQ(level().currentStep, 0);
  EXPECT_FALSE(level().over);
}

TEST_F(Fitness4Test, TooFewPlatformsAreLoggedAndLeaveTheLevelStill) {
  Fitness4& shipped = level();
  shipped.setEnabled(false);
  auto& short_ = game.ctx().createObject("Short", &object("Canvas/Level")).addComponent<Fitness4>();
  short_.girl = shipped.girl;
  short_.btns.assign(shipped.btns.begin(), shipped.btns.begin() + 5);
  short_.platforms.assign(shipped.platforms.begin(), shipped.platforms.begin() + 5);
  game.frames(2);
  EXPECT_EQ(log.count("needs 6 platforms"), 1);
  const float before = height(0);
  raise(0, height(4) - height(0));  // level with the last given step: nothing reads past it
  game.frames(2);
  release();
  EXPECT_EQ(height(0), before);
  EXPECT_EQ(short_.currentStep, 0);
}

}  // namespace fitness4_test
