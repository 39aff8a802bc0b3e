// Virus1 through its scene: the crowded customers dragged apart win once, as
// soon as the check every 0.2 s finds no two closer than the scene's minDist.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/virus/virus1.h"

namespace virus1_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
std::string customer(int i) { return Level + "/Customer" + std::to_string(i); }

class Virus1Test : public DragTest {
 protected:
  Virus1Test() { open("Virus1"); }
  float minDist() { return component<Virus1>(Level).minDist; }
  // The customers in a row, spacing apart, centred.
  void lineUp(float spacing) {
    for (int i = 1; i <= 4; ++i)
      object(customer(i)).transform().setAnchoredPosition({(static_cast<float>(i) - 2.5f) * spacing, 0});
  }
};

TEST_F(Virus1Test, CustomersDraggedApartWinOnceEvenWhileOneIsStillHeld) {
  drag(customer(1), engine::Vec2{200, 1100});
  drag(customer(3), engine::Vec2{880, 1100});
  game.advance(0.5f);
  EXPECT_TRUE(correct().empty());  // two still stand together
  lastPoint_ = at(customer(4));
  press(customer(4));
  moveTo({200, 450});
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  EXPECT_TRUE(component<DraggableItem>(customer(4)).dragging);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  release();
  drag(customer(1), engine::Vec2{300, 1000});  // moving them again wins nothing more
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Virus1Test, TheFirstCheckAfterAFifthOfASecondDecidesByTheSmallestGap) {
  struct Case {
    const char* name;
    float spacingOverMin;
    bool wins;
  };
  const Case kCases[] = {{"JustTooClose", -1, false}, {"ExactlyTheMinimum", 0, true}, {"FarApart", 80, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus1");
    game.frames(1);
    lineUp(minDist() + c.spacingOverMin);
    game.advance(Virus1::kCheckEvery - 0.05f);
    EXPECT_TRUE(correct().empty());
    game.advance(0.1f);
    EXPECT_EQ(correct().size(), c.wins ? 1u : 0u);
    EXPECT_EQ(component<Virus1>(Level).over, c.wins);
  }
}

}  // namespace virus1_test
