// Family2 through its scene: the tie swiped straight and the trousers laid
// on the board, ironed in one stroke from its left end to its right end and
// handed to the man; whichever comes second wins, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/family/family2.h"

namespace family2_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family2Test : public DragTest {
 public:
  void SetUp() override { open("Family2"); }
  bool shown(const std::string& name) { return object(Level + name).activeSelf(); }
  void swipeTie() {
    drag(Level + "TieBad", Level + "FaceSad");
    game.frames(2);
  }
  void layTrousers() { drag(Level + "PantBad", Level + "tableTrig"); }
  // The iron held along the stops, in one press.
  void ironAlong(std::initializer_list<const char*> stops) {
    lastPoint_ = at(Level + "Iron");
    press(Level + "Iron");
    for (const char* s : stops) moveTo(at(Level + s), 0.3f);
    release();
  }
  void handOver() { drag(Level + "PantTableGood", Level + "manTrig"); }
  // One more pass than before, and no other.
  void expectWonOnce(int before) {
    ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.2));
    EXPECT_TRUE(shown("FaceHappy"));
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    ASSERT_TRUE(runUntil([&] { return passes() > before; }, 5));
    game.advance(1);
    EXPECT_EQ(passes(), before + 1);
  }
};

TEST_F(Family2Test, TieAndTrousersWinInEitherOrder) {
  const std::function<void(Family2Test&)> tie = [](Family2Test& t) { t.swipeTie(); };
  const std::function<void(Family2Test&)> trousers = [](Family2Test& t) {
    t.layTrousers();
    t.ironAlong({"ironTrig1", "ironTrig2"});
    t.handOver();
  };
  struct Order {
    const char* name;
    std::function<void(Family2Test&)> first, second;
  };
  for (const Order& o : {Order{"TieFirst", tie, trousers}, Order{"TrousersFirst", trousers, tie}}) {
    SCOPED_TRACE(o.name);
    game.loadScene("Family2");
    game.frames(1);
    const int before = passes();
    o.first(*this);
    game.advance(1.5f);
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(shown("FaceSad"));
    o.second(*this);
    EXPECT_TRUE(shown("TieGood"));
    EXPECT_TRUE(shown("PantGood"));
    expectWonOnce(before);
  }
}

TEST_F(Family2Test, OnlyAStrokeFromTheLeftEndAfterTheTrousersAreLaidIrons) {
  struct Road {
    const char* name;
    std::function<void(Family2Test&)> play;
    bool ironed;
  };
  const Road kRoads[] = {
      {"StrokeBeforeTheTrousers",
       [](Family2Test& t) {
         t.ironAlong({"ironTrig1", "ironTrig2"});
         t.layTrousers();
       },
       false},
      {"RightEndFirst",
       [](Family2Test& t) {
         t.layTrousers();
         t.ironAlong({"ironTrig2", "ironTrig1"});
       },
       false},
      {"LeftEndThenTheRightLater",
       [](Family2Test& t) {
         t.layTrousers();
         t.ironAlong({"ironTrig1", "FaceSad"});  // off the board and let go
         t.game.advance(1);
         t.ironAlong({"ironTrig2"});
       },
       true},
  };
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.name);
    game.loadScene("Family2");
    game.frames(1);
    r.play(*this);
    game.frames(2);
    EXPECT_EQ(shown("PantTableGood"), r.ironed);
    EXPECT_EQ(shown("PantTableBad"), !r.ironed);
  }
}

TEST_F(Family2Test, TheIronHissesEverySecondOnlyWhileHeldAtTheLeftEndOverTheTrousers) {
  auto hiss = sound("family2_iron", 0.1);
  // Frames on which a new hiss starts, over seconds with the finger down.
  auto hissesWhileHeld = [&](float seconds) {
    int n = 0;
    bool was = playing(hiss) > 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game.frames(1);
      const bool is = playing(hiss) > 0;
      n += is && !was;
      was = is;
    }
    return n;
  };
  lastPoint_ = at(Level + "Iron");
  press(Level + "Iron");
  moveTo(at(Level + "ironTrig1"));
  EXPECT_EQ(hissesWhileHeld(2), 0);  // no trousers on the board
  release();
  layTrousers();
  lastPoint_ = at(Level + "Iron");
  press(Level + "Iron");
  moveTo(at(Level + "ironTrig1"));
  EXPECT_TRUE(component<Family2>("Canvas/Level").utuTouching);
  EXPECT_GE(hissesWhileHeld(3), 2);
  moveTo(at(Level + "FaceSad"));
  EXPECT_EQ(hissesWhileHeld(2), 0);  // held away from the left end
  release();
}

}  // namespace family2_test
