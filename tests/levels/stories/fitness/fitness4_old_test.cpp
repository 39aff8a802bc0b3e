// Fitness4_old through its scene "Fitness404": the handles work in pairs,
// each raising its own step and lowering its partner's; the girl's step
// moves only through its partner's handle, and five steps win.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness4_old.h"

namespace {

using level_test::DragTest;

std::string handle(int i) { return "Canvas/Level/Handle" + std::to_string(i); }
std::string step(int i) { return "Canvas/Level/Step" + std::to_string(i); }

class Fitness4OldTest : public DragTest {
 public:
  Fitness4OldTest() { open("Fitness404"); }
  Fitness4_old& level() { return component<Fitness4_old>("Canvas/Level"); }
  float height(int i) { return object(step(i)).transform().sizeDelta().y; }
  // Handle i slid by dy, the finger held, until done or the end; then let go.
  template <class Done>
  void slide(int i, float dy, Done done) {
    lastPoint_ = at(handle(i));
    press(handle(i));
    moveWatching(lastPoint_ + engine::Vec2{0, dy}, 0.6f, done);
    release();
  }
};

TEST_F(Fitness4OldTest, FiveStepsThroughThePartnersHandlesWinOnce) {
  struct Step {
    int handle;  // the partner of the handle on her step
    float dy;
  };
  const Step kSteps[] = {{4, 200}, {3, -230}, {5, 300}, {1, -270}, {0, -130}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Step& s = kSteps[i];
    const int partner = level().opposites.at(s.handle);
    EXPECT_EQ(partner, i) << "her own step is the partner's";
    EXPECT_TRUE(dragEnabled(handle(s.handle)));
    EXPECT_FALSE(dragEnabled(handle(i)));
    const float pair = height(s.handle) + height(partner);
    slide(s.handle, s.dy, [&] { return level().currentStep == i + 1; });
    ASSERT_EQ(level().currentStep, i + 1);
    EXPECT_NEAR(height(s.handle) + height(partner), pair, 0.01f) << "what one gains its partner loses";
    EXPECT_NEAR(anchored(handle(partner)).y - level().btnStartPoses[static_cast<size_t>(partner)],
                -(anchored(handle(s.handle)).y - level().btnStartPoses[static_cast<size_t>(s.handle)]), 0.01f)
        << "the partner's handle follows";
    EXPECT_LE(std::abs(height(i + 1) - height(i)), level().diffReq);
    EXPECT_FALSE(dragEnabled(handle(s.handle))) << "no handle while she walks";
    game.advance(1.1f);
    EXPECT_NEAR(world("Canvas/Level/Girl").x, world(handle(i + 1)).x, 0.5f);
  }
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(object("Canvas/Level/Girl/Proud").activeSelf());
  EXPECT_TRUE(dragEnabled(handle(2))) << "the last step's partner is on at the end";
  expectPassesOnce();
}

TEST_F(Fitness4OldTest, HerOwnStepsHandleMovesItButNeverHer) {
  component<DraggableItem>(handle(0)).Enable();  // scene data could leave it on
  // Lowered to the next step's height by its own handle.
  slide(0, height(1) - height(0), [] { return false; });
  game.frames(2);
  EXPECT_NEAR(height(0), height(1), 8);
  EXPECT_EQ(level().currentStep, 0);
  game.advance(1.2f);
  EXPECT_NEAR(world("Canvas/Level/Girl").x, world(handle(0)).x, 0.5f);
  EXPECT_NEAR(height(4), 200 + 150, 8) << "its partner rose as much";
}

}  // namespace
