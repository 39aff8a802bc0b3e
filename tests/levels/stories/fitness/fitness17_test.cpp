// Fitness17 through its scene: the bag follows the slope while dragged and
// tips over at its foot, spilling the vegetables; the cabbage brought to the
// ice cream wins once. No fail.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness17.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/", Bag = L + "Bag", Cabbage = L + "lahana", Ice = L + "IceCream";

class Fitness17Test : public DragTest {
 public:
  Fitness17Test() { open("Fitness17"); }
  Fitness17& level() { return component<Fitness17>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // The bag's finger slid sideways to the bag's own x (the finger keeps
  // its hold on the bag).
  void bagTo(float x, float seconds = 0.3f) {
    lastPoint_ = at(Bag);
    press(Bag);
    moveTo(lastPoint_ + engine::Vec2{x - anchored(Bag).x, 0}, seconds);
    release();
  }
  void spilled() {
    bagTo(100);
    ASSERT_TRUE(level().isBagFallen);
    game.advance(2.1f);
  }
};

TEST_F(Fitness17Test, TheBagKeepsToTheSlopeWhileItStands) {
  struct Case {
    float x, y;
  };
  // Right of the slope's top the line runs on upwards.
  for (const Case& c : {Case{300, -19.35f}, Case{240, -47}, Case{189, -70.5f}, Case{141, -92.6f}}) {
    SCOPED_TRACE(c.x);
    bagTo(c.x);
    EXPECT_NEAR(anchored(Bag).x, c.x, 1);
    EXPECT_NEAR(anchored(Bag).y, c.y, 0.6f);
    EXPECT_FALSE(level().isBagFallen);
  }
}

TEST_F(Fitness17Test, AtTheFootItTipsOverAndSpills) {
  bagTo(130, 1.0f / 60);  // quickly past the foot
  EXPECT_TRUE(level().isBagFallen);
  EXPECT_FALSE(dragEnabled(Bag));
  game.advance(1.1f);
  EXPECT_FALSE(shown(Bag));
  EXPECT_TRUE(shown(L + "FallenBag"));
  game.advance(1);
  const char* kItems[] = {"lahana", "Carrot", "Tomato"};
  for (int i = 0; i < 3; ++i) {
    const std::string item = L + kItems[i], spot = L + "Spill" + std::to_string(i + 1);
    EXPECT_NEAR(anchored(item).x, anchored(spot).x, 0.5f) << item;
    EXPECT_NEAR(anchored(item).y, anchored(spot).y, 0.5f) << item;
  }
}

TEST_F(Fitness17Test, TheCabbageToTheIceCreamWinsOnce) {
  spilled();
  drag(L + "Carrot", Ice);
  EXPECT_TRUE(shown(L + "Girl/Happy")) << "a carrot does not put her off";
  EXPECT_TRUE(component<TriggerEmitter>(Ice).enabled());
  drag(Cabbage, Ice);
  EXPECT_FALSE(component<TriggerEmitter>(Ice).enabled()) << "it takes the cabbage once";
  EXPECT_FALSE(dragEnabled(Cabbage));
  game.advance(1.1f);
  EXPECT_TRUE(shown(L + "Girl/PutOff"));
  game.advance(0.5f);
  EXPECT_NEAR(anchored(L + "Scoop").y, anchored(L + "ScoopDown").y, 0.5f);
  expectPassesOnce();
}

}  // namespace
