// The bomb in the wall: after the x-ray viewer has passed over its place, one blow cracks the wall and a second one
// breaks it open and wins once; the hammer does nothing before.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent17.h"

namespace agent17_test {

using level_test::DragTest;

class Agent17Test : public DragTest {
 public:
  Agent17Test() { open("Agent17"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void xray() { drag("Canvas/Level/Viewer", "Canvas/Level/xraybombtrig"); }
  // The hammer onto the bomb's place; the blow plays out.
  void strike() {
    drag("Canvas/Level/Hammer", "Canvas/Level/xraybombtrig");
    game.advance(0.8f);
  }
};

TEST_F(Agent17Test, TwoBlowsAfterTheXRayBreakTheWallOpenAndWinOnce) {
  xray();
  drag("Canvas/Level/Viewer", "Canvas/Level/Hammer");  // the outline stays on the bomb's place
  EXPECT_EQ(object("Canvas/Level/Viewer/Outline").transform().position(),
            object("Canvas/Level/BombSpot").transform().position());
  drag("Canvas/Level/Hammer", "Canvas/Level/xraybombtrig");
  EXPECT_TRUE(shown("Canvas/Level/Blow"));
  EXPECT_FALSE(shown("Canvas/Level/Hammer")) << "striking, it cannot be dragged";
  game.advance(0.8f);
  EXPECT_TRUE(shown("Canvas/Level/Hammer"));
  EXPECT_TRUE(shown("Canvas/Level/Crack"));
  EXPECT_TRUE(correct().empty());
  strike();
  EXPECT_TRUE(shown("Canvas/Level/Broken"));
  EXPECT_FALSE(shown("Canvas/Level/Crack"));
  EXPECT_FALSE(component<DraggableItem>("Canvas/Level/Hammer").enabled());
  EXPECT_GT(runUntilPassed(), 1);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent17Test, TheHammerDoesNothingBeforeTheXRay) {
  strike();
  strike();
  EXPECT_FALSE(shown("Canvas/Level/Blow"));
  EXPECT_FALSE(shown("Canvas/Level/Crack"));
  EXPECT_FALSE(component<Agent17>("Canvas/Level").isSeen);
  xray();
  drag("Canvas/Level/Hammer", at("Canvas/Level/xraybombtrig") - engine::Vec2{0, 500});  // off the place it lay on
  strike();
  EXPECT_TRUE(shown("Canvas/Level/Crack")) << "the first blow after the x-ray";
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

}  // namespace agent17_test
