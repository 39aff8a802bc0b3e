// Level244 through its scene: the six germs wiped with the napkin in one
// stroke and the napkin then into the bin; letting it go undoes the stroke.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "levels/main/2xx/level244.h"
#include "levels/drag_fixture.h"

namespace level244_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/", Napkin = L + "Napkin", Bin = L + "Bin";
std::string Germ(int i) { return L + "Germ" + std::to_string(i); }
// Round the table from the napkin's corner, one germ after the other.
const std::vector<std::string> kRound = {Germ(6), Germ(1), Germ(2), Germ(3), Germ(4), Germ(5)};

class Level244Test : public DragTest {
 protected:
  Level244& level() { return component<Level244>("Canvas/Level"); }
  float scale(const std::string& path) { return object(path).transform().localScale().x; }
  // The napkin taken up and moved over each of the objects in turn, the
  // finger kept down.
  void wipe(const std::vector<std::string>& through) {
    lastPoint_ = at(Napkin);
    press(Napkin);
    moveOver(through);
  }
  void moveOver(const std::vector<std::string>& through) {
    for (const std::string& p : through) moveTo(at(p), 0.15f);
  }
};

struct StrokeCase {
  const char* name;
  std::vector<std::string> through;  // after the napkin is taken up
  int wiped;                         // germs counted before the last object
  bool wins;
};

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Level244Strokes : public Level244Test, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(Level244Strokes, OnlyAllSixGermsInOneStrokeOpenTheBin) {
  const StrokeCase& c = GetParam();
  open("SmithJoe2344");
  auto wipeSound = sound("wipe", 0.5);
  level().ses = {"wipe"};
  std::vector<std::string> before(c.through.begin(), c.through.end() - 1);
  wipe(before);
  EXPECT_EQ(level().count, c.wiped);
  EXPECT_EQ(sprite(Napkin), c.wiped ? "napkin_dirty" : "napkin_clean");
  EXPECT_GE(playing(wipeSound), 1);
  moveOver({c.through.back()});
  game.advance(0.6f);
  EXPECT_EQ(object(Napkin).activeSelf(), !c.wins);
  EXPECT_EQ(level().count, c.wiped);
  if (!c.wins) {
    // The stroke goes on: the sixth germ, and the bin takes the napkin.
    moveOver({Germ(5), Bin});
    EXPECT_FALSE(object(Napkin).activeSelf());
  }
  release();
  game.advance(0.6f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (const std::string& g : kRound) EXPECT_NEAR(scale(g), 0, 1e-3) << g;  // nothing grows back
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level244Strokes,
    ::testing::Values(StrokeCase{"AllSixThenTheBin", Then(kRound, {Bin}), 6, true},
                      StrokeCase{"TheSameGermsTwice", Then({Germ(6), Germ(1), Germ(6), Germ(1)}, Then(kRound, {Bin})), 6,
                                 true},
                      StrokeCase{"FiveThenTheBin", {Germ(6), Germ(1), Germ(2), Germ(3), Germ(4), Bin}, 5, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level244Test, LettingGoUndoesTheStroke) {
  open("SmithJoe2344");
  const engine::Vec2 home = anchored(Napkin);
  wipe({Germ(6), Germ(1), Germ(2), Germ(3), Germ(4), Germ(5)});
  game.advance(0.6f);
  EXPECT_NEAR(scale(Germ(1)), 0, 1e-3);
  EXPECT_EQ(level().count, 6);
  release();
  EXPECT_EQ(level().count, 0);
  EXPECT_FALSE(dragEnabled(Napkin));
  EXPECT_FALSE(component<engine::Collider2D>(Napkin).enabled());
  EXPECT_EQ(sprite(Napkin), "napkin_dirty");
  game.advance(0.25f);
  EXPECT_GT(scale(Germ(1)), 0.2f);
  EXPECT_LT(scale(Germ(1)), 0.95f);
  // Taken up while it glides home, it stays where it goes.
  lastPoint_ = at(Napkin);
  press(Napkin);
  moveTo(at(Bin), 0.1f);
  release();
  game.advance(0.4f);
  EXPECT_NEAR(anchored(Napkin).x, home.x, 0.01f);
  EXPECT_NEAR(anchored(Napkin).y, home.y, 0.01f);
  EXPECT_TRUE(dragEnabled(Napkin));
  EXPECT_TRUE(component<engine::Collider2D>(Napkin).enabled());
  EXPECT_EQ(sprite(Napkin), "napkin_clean");
  for (const std::string& g : kRound) EXPECT_NEAR(scale(g), 1, 1e-3) << g;
  // The germs still bob.
  const float y = anchored(Germ(3)).y;
  game.advance(0.3f);
  EXPECT_GT(std::abs(anchored(Germ(3)).y - y), 1);
  // A clean napkin straight to the bin does nothing; a fresh stroke wins.
  wipe({Bin});
  EXPECT_TRUE(object(Napkin).activeSelf());
  moveOver(Then(kRound, {Bin}));
  release();
  game.advance(0.6f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level244_test
