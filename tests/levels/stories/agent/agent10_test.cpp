// The villain's name: the slots spelling EDDIE win once at the tick; any other word shows the wrong effect and the
// letters stay where they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent10.h"

namespace agent10_test {

using level_test::DragTest;

std::string tile(int i) { return "Canvas/Level/Tile" + std::to_string(i); }
std::string slot(int i) { return "Canvas/Level/place" + std::to_string(i); }

class Agent10Test : public DragTest {
 public:
  Agent10Test() { open("Agent10"); }
  Agent10& level() { return component<Agent10>("Canvas/Level"); }
  // tiles[k] into slot k + 1 (0: that slot stays empty). Tiles: D E I E D.
  void place(const std::vector<int>& tiles) {
    for (size_t k = 0; k < tiles.size(); ++k)
      if (tiles[k]) drag(tile(tiles[k]), slot(static_cast<int>(k) + 1));
  }
  void check() {
    tap("Canvas/Level/Check");
    game.frames(2);
  }
  engine::Vec3 letterAt(int i) { return object(tile(i) + "/Letter").transform().position(); }
};

TEST_F(Agent10Test, EddieInTheSlotsWinsOnceAtTheTick) {
  place({2, 1, 5, 3, 4});
  EXPECT_EQ(level().Spelled(), "EDDIE");
  EXPECT_EQ(letterAt(3), object(slot(4)).transform().position()) << "a placed letter shows in its slot";
  check();
  EXPECT_FALSE(component<engine::Button>("Canvas/Level/Check").interactable());
  check();
  EXPECT_TRUE(wrong().empty());
  EXPECT_GT(runUntilPassed(), 0.5);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent10Test, AnotherWordShowsTheWrongEffectAndPlayGoesOn) {
  struct Case {
    const char* name;
    std::vector<int> tiles;
    const char* spelled;
  };
  const Case kCases[] = {{"EmptySlot", {2, 1, 5, 3, 0}, "EDDI "},
                         {"OtherOrder", {1, 2, 5, 3, 4}, "DEDIE"},
                         {"NothingPlaced", {}, "     "}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Agent10");
    game.frames(1);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    place(c.tiles);
    check();
    EXPECT_EQ(wrong().size(), 1u);
    game.advance(4);
    EXPECT_EQ(loads, 0) << "no reload";
    EXPECT_EQ(level().Spelled(), c.spelled) << "the letters stay";
    EXPECT_TRUE(component<engine::Button>("Canvas/Level/Check").interactable());
    game.scenes().sceneLoaded.removeListener(key);
  }
  EXPECT_EQ(passes(), 0);
}

TEST_F(Agent10Test, ASlotHoldsOneLetterAndLetsItGoWhenItsTileLeaves) {
  drag(tile(2), slot(1));
  drag(tile(4), slot(1));  // a full slot: the second E stays on its tile
  EXPECT_EQ(level().Spelled(), "E    ");
  EXPECT_EQ(object(tile(4) + "/Letter").transform().localPosition(), (engine::Vec3{0, 0, 0}));
  drag(tile(4), "Canvas/Level/Check");  // the tile on top leaves: the slot keeps its letter
  EXPECT_EQ(level().Spelled(), "E    ");
  drag(tile(2), "Canvas/Level/Check");  // now the holder leaves
  EXPECT_EQ(level().Spelled(), "     ");
  EXPECT_EQ(object(tile(2) + "/Letter").transform().localPosition(), (engine::Vec3{0, 0, 0}));
}

}  // namespace agent10_test
