// Joe3 through its scene: the forest scrolled far enough to the side wins,
// once.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/scroll_rect.h"
#include "levels/drag_fixture.h"

namespace joe3_test {

using level_test::DragTest;

// Scrolls the view by pointer drags in one test and by setting the content position in the other,
// then lets about a second pass before counting the correct effects, since the win shows with a
// delay.
const std::string Level = "Canvas/Level", View = Level + "/View", Content = View + "/Content";

class Joe3Test : public DragTest {
 protected:
  void SetUp() override { open("Joe3"); }
  void scrollLeft() { drag(View, at(View) + engine::Vec2{-900, 0}); }
};

TEST_F(Joe3Test, ScrolledOverToTheWolfWinsOnce) {
  EXPECT_GT(anchored(Content).x, -645);
  scrollLeft();
  game.advance(1.5f);
  EXPECT_TRUE(correct().empty());
  scrollLeft();
  EXPECT_LE(anchored(Content).x, -645);
  game.advance(1.1f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Back and over again: still the one effect.
  drag(View, at(View) + engine::Vec2{900, 0});
  scrollLeft();
  scrollLeft();
  game.advance(1.1f);
  EXPECT_LE(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Joe3Test, TheEdgeIsAtExactlyMinus645) {
  struct Case {
    float x;
    bool wins;
  };
  // The limit itself counts as reached: -644 does not win, -645 does. The scene is loaded anew for
  // each case so that an earlier win cannot leak into the next.
  for (const Case& c : {Case{-644.f, false}, Case{-645.f, true}, Case{-760.f, true}}) {
    SCOPED_TRACE(c.x);
    game.loadScene("Joe3");
    game.frames(1);
    component<engine::ScrollRect>(View).setContentPosition({c.x, 0});
    game.advance(1.2f);
    EXPECT_EQ(correct().size(), c.wins ? 1u : 0u);
  }
}

}  // namespace joe3_test
