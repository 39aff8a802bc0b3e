// The man in the hole: the crab drives him out only once the bush is off the hole; he lands at his place and the
// level passes once.
#include <gtest/gtest.h>

#include <functional>

#include "levels/drag_fixture.h"

namespace smith_joe1_test {

using level_test::DragTest;

// Moves the bush and the crab by drags and judges the outcome by the scales of the crab and the
// man and by the number of passes. The order of the drags is what matters: the crab has to enter
// the hole while the bush is off it.
class SmithJoe1Test : public DragTest {
 public:
  SmithJoe1Test() { open("SmithJoe1"); }
  void bushAway() { drag("Canvas/Level/bush", "Canvas/Level/Palm"); }
  void bushBack() { drag("Canvas/Level/bush", "Canvas/Level/Hole"); }
  void crabIn() { drag("Canvas/Level/crab", "Canvas/Level/Hole"); }
  void crabOut() { drag("Canvas/Level/crab", "Canvas/Level/Guy"); }
  float scaleOf(const std::string& path) { return object(path).transform().localScale().x; }
};

TEST_F(SmithJoe1Test, TheCrabInTheOpenHoleDrivesTheManOutToHisPlace) {
  // Taken before any move, because the man must come to rest at the place he had when the scene
  // opened.
  engine::Vec2 place = object("Canvas/Level/Guy").transform().anchoredPosition();
  bushAway();
  crabIn();
  EXPECT_FALSE(dragEnabled("Canvas/Level/crab"));
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
  EXPECT_NEAR(scaleOf("Canvas/Level/crab"), 0, 1e-3f);
  EXPECT_NEAR(scaleOf("Canvas/Level/Guy"), 1, 1e-3f);
  engine::Vec2 landed = object("Canvas/Level/Guy").transform().anchoredPosition();
  EXPECT_NEAR(landed.x, place.x, 0.5f);
  EXPECT_NEAR(landed.y, place.y, 0.5f);
  // The crab is gone and cannot come again: nothing more passes.
  bushBack();
  game.advance(4);
  EXPECT_EQ(passes(), 1);
}

struct CrabCase {
  const char* name;
  std::function<void(SmithJoe1Test&)> play;
  bool wins;
};

TEST_F(SmithJoe1Test, TheCrabGetsInOnlyWhenItEntersTheUncoveredHole) {
  const CrabCase kCases[] = {
      {"UnderTheBush", [](SmithJoe1Test& t) { t.crabIn(); }, false},
      {"LeftInWhenTheBushGoes",
       [](SmithJoe1Test& t) {
         // The crab already lies in the hole when the bush goes. Uncovering it is not an entry, so
         // nothing happens.
         t.crabIn();
         t.bushAway();
       },
       false},
      {"BushPutBack",
       [](SmithJoe1Test& t) {
         t.bushAway();
         t.bushBack();
         t.crabIn();
       },
       false},
      {"OutAndInAgain",
       [](SmithJoe1Test& t) {
         t.crabIn();
         t.bushAway();
         // Taking the crab out makes the next drag a new entry, this time into an open hole.
         t.crabOut();
         t.crabIn();
       },
       true},
  };
  for (const CrabCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe1");
    game.frames(1);
    // Passes add up over the cases, so each case compares with the count at its start.
    int before = passes();
    c.play(*this);
    game.advance(5);
    // Crab and man swap scales on a win, 1 to 0 and 0 to 1, so 0.5 tells the two states apart.
    EXPECT_EQ(scaleOf("Canvas/Level/crab") > 0.5f, !c.wins);
    EXPECT_EQ(scaleOf("Canvas/Level/Guy") > 0.5f, c.wins);
    EXPECT_TRUE(wrong().empty()) << "the level has no fail";
    if (c.wins) EXPECT_GT(runUntilPassed(), 0);
    else game.advance(5);
    EXPECT_EQ(passes() - before, c.wins ? 1 : 0);
  }
}

}  // namespace smith_joe1_test
