// Past the guards: from barrel to barrel behind the beams the agent reaches the door and wins once; a beam that
// touches him while he shows sees him, stops the patrol and reloads the level once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace agent12_test {

using level_test::DragTest;

constexpr const char* kAgent = "Canvas/Level/Agent";

class Agent12Test : public DragTest {
 public:
  Agent12Test() { open("Agent12"); }
  float alpha() { return component<engine::Image>(kAgent).alpha(); }
  float guardX() { return object("Canvas/Level/Guard1").transform().anchoredPosition().x; }
  // Game time since the scene started, within the patrol's 2 s round.
  double phase() { return std::fmod(game.ctx().time().time - start_, 2.0); }
  void waitForPhase(double at) {
    while (std::abs(phase() - at) > 0.01) game.frames(1);
  }
  void dragAgent(const std::string& to, float seconds = 0.3f) {
    lastPoint_ = at(kAgent);
    press(kAgent);
    moveTo(at(to), seconds);
    release();
  }

 private:
  double start_ = game.ctx().time().time - 1.0 / 60;
};

TEST_F(Agent12Test, BarrelToBarrelBehindTheBeamsReachesTheDoorOnce) {
  dragAgent("Canvas/Level/SpotA/barrel");
  EXPECT_EQ(alpha(), 0) << "hidden in the barrel";
  waitForPhase(1.2);
  dragAgent("Canvas/Level/SpotB/barrel");
  EXPECT_EQ(alpha(), 0);
  game.advance(2);  // the second beam sweeps over the hidden agent
  EXPECT_TRUE(wrong().empty());
  waitForPhase(1.2);
  dragAgent("Canvas/Level/doorTrig");
  EXPECT_FALSE(object(kAgent).activeSelf());
  EXPECT_GT(runUntilPassed(), 1);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent12Test, ABeamThatTouchesTheShownAgentSeesHimOnce) {
  waitForPhase(0.1);  // the first guard's beam sweeps the middle on its way out
  lastPoint_ = at(kAgent);
  press(kAgent);
  moveTo(at("Canvas/Level/Guard1") + engine::Vec2{60, 0}, 0.15f);
  EXPECT_EQ(alpha(), 1);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  release();
  const float x = guardX();
  game.advance(0.3f);
  EXPECT_FLOAT_EQ(guardX(), x) << "the patrol stops";
  EXPECT_FALSE(component<DraggableItem>(kAgent).enabled());
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

// Hidden in the upper barrel under the second beam, dragged out while the
// beam lies on him: he shows again, but only a beam entered anew sees him.
TEST_F(Agent12Test, AnAgentDraggedOutUnderABeamIsSeenOnlyWhenABeamReachesHimAgain) {
  dragAgent("Canvas/Level/SpotA/barrel");
  waitForPhase(1.2);
  dragAgent("Canvas/Level/SpotB/barrel");
  waitForPhase(0.7);  // the second beam, on its way back, now covers the barrel
  lastPoint_ = at(kAgent);
  press(kAgent);
  moveTo(at(kAgent) + engine::Vec2{0, 1}, 0.05f);
  EXPECT_EQ(alpha(), 1);
  EXPECT_TRUE(wrong().empty());
  game.advance(1.5f);  // held still: the beam leaves and comes back
  release();
  EXPECT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
}

}  // namespace agent12_test
