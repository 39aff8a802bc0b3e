// The jump: let go on the edge with the umbrella the agent glides to the boat and wins once; without it he falls
// and the level reloads once; let go anywhere else nothing happens.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace agent19_test {

using level_test::DragTest;

// Drags the umbrella and the agent about the scene and follows where he comes down. takeUmbrella()
// has to come before jump() for the glide, while jump() by itself gives the fall. Both end at the
// height of Landing. Whether his DraggableItem is still enabled tells if a jump has been decided.
constexpr const char* kAgent = "Canvas/Level/Agent";

class Agent19Test : public DragTest {
 public:
  Agent19Test() { open("Agent19"); }
  engine::Vec2 pos(const std::string& path) { return object(path).transform().anchoredPosition(); }
  void takeUmbrella() {
    tap("Canvas/Level/Umbrella");
    // The object dragged next is not the one tapped, so the tap gets two frames to take effect
    // first.
    game.frames(2);
    drag("Canvas/Level/umbOpen", kAgent);
  }
  void jump() { drag(kAgent, "Canvas/Level/agentTrig"); }
};

TEST_F(Agent19Test, WithTheUmbrellaHeGlidesToTheBoatAndWinsOnce) {
  takeUmbrella();
  EXPECT_FALSE(object("Canvas/Level/umbOpen").activeSelf());
  EXPECT_EQ(component<engine::Image>(kAgent).sprite(), "emoji:🪂");
  jump();
  EXPECT_FALSE(component<DraggableItem>(kAgent).enabled());
  game.advance(2.6f);
  EXPECT_NEAR((pos(kAgent) - pos("Canvas/Level/Landing")).length(), 0, 0.01);
  jump();  // decided: he no longer moves
  EXPECT_GT(runUntilPassed(), 1);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent19Test, WithoutTheUmbrellaHeFallsAndTheLevelReloadsOnce) {
  jump();
  // Read after the drop, since the drag itself moves him sideways; from here x must hold while y
  // goes to Landing's.
  const float x = pos(kAgent).x;
  game.advance(1.1f);
  EXPECT_NEAR(pos(kAgent).x, x, 0.01) << "straight down";
  EXPECT_NEAR(pos(kAgent).y, pos("Canvas/Level/Landing").y, 0.01);
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(Agent19Test, LetGoAwayFromTheEdgeHeCanBeDraggedAgain) {
  takeUmbrella();
  drag(kAgent, "Canvas/Level/Boat");
  const engine::Vec2 there = pos(kAgent);
  // Longer than the 2.6 s allowed for the glide and the 1.1 s for the fall, so either one, wrongly
  // started, would show as a changed position.
  game.advance(3);
  EXPECT_EQ(pos(kAgent), there);
  EXPECT_TRUE(component<DraggableItem>(kAgent).enabled());
  jump();
  EXPECT_FALSE(component<DraggableItem>(kAgent).enabled());
  EXPECT_GT(runUntilPassed(), 1);
}

}  // namespace agent19_test
