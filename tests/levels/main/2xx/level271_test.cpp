// Level271 through its scene: the snowman's pieces come to its place from
// the bottom up; one out of turn is wrong, and when the wrong effect has gone
// every piece is back at its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level271.h"
#include "levels/drag_fixture.h"

namespace level271_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/", Place = L + "SnowmanPlace";
const std::string kPieces[] = {L + "BigBall", L + "MiddleBall", L + "SmallBall", L + "Hat"};
const std::string kRests[] = {Place + "/Bottom", Place + "/Middle", Place + "/Head", Place + "/Top"};

class Level271Test : public DragTest {
 protected:
  void bring(int piece) { drag(kPieces[piece], Place); }
  // The piece slid in until it is taken or refused, the moment it acts.
  void slideIn(int piece) {
    ASSERT_TRUE(slideUntil(kPieces[piece], Place, [&] { return !dragEnabled(kPieces[piece]); }));
  }
  void expectAtStart(const std::vector<engine::Vec2>& starts) {
    for (int i = 0; i < 4; ++i) {
      engine::Vec2 now = anchored(kPieces[i]);
      EXPECT_NEAR(now.x, starts[static_cast<std::size_t>(i)].x, 0.01f) << kPieces[i];
      EXPECT_NEAR(now.y, starts[static_cast<std::size_t>(i)].y, 0.01f) << kPieces[i];
      EXPECT_TRUE(dragEnabled(kPieces[i])) << kPieces[i];
    }
  }
  void expectResting(int piece) {
    engine::Vec3 p = world(kPieces[piece]), rest = world(kRests[piece]);
    EXPECT_NEAR(p.x, rest.x, 0.01f) << kPieces[piece];
    EXPECT_NEAR(p.y, rest.y, 0.01f) << kPieces[piece];
  }
  std::vector<engine::Vec2> starts() {
    std::vector<engine::Vec2> out;
    for (const std::string& p : kPieces) out.push_back(anchored(p));
    return out;
  }
};

struct OrderCase {
  const char* name;
  std::vector<int> pieces;  // brought in this order; the last one is out of turn
};

class Level271Wrong : public Level271Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Level271Wrong, APieceOutOfTurnSendsEveryPieceBack) {
  const OrderCase& c = GetParam();
  open("CaptainMary371");
  const std::vector<engine::Vec2> home = starts();
  for (std::size_t k = 0; k + 1 < c.pieces.size(); ++k) {
    bring(c.pieces[k]);
    expectResting(c.pieces[k]);
    EXPECT_FALSE(dragEnabled(kPieces[c.pieces[k]]));
  }
  EXPECT_TRUE(wrong().empty());
  slideIn(c.pieces.back());
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (const std::string& p : kPieces) EXPECT_FALSE(dragEnabled(p)) << p;
  // While the effect runs nothing can be dragged.
  const engine::Vec2 before = anchored(kPieces[3]);
  drag(kPieces[3], engine::Vec2{540, 1300});
  EXPECT_NEAR(anchored(kPieces[3]).x, before.x, 0.01f);
  EXPECT_NEAR(anchored(kPieces[3]).y, before.y, 0.01f);
  game.advance(0.5f);  // the wrong effect stays a second
  EXPECT_EQ(wrong().size(), 1u);
  game.advance(0.25f);
  EXPECT_TRUE(wrong().empty());
  expectAtStart(home);
  // From the start again, in the right order.
  for (int i = 0; i < 4; ++i) bring(i);
  game.advance(1.6f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Level271Wrong,
                         ::testing::Values(OrderCase{"SmallBallFirst", {2}}, OrderCase{"HatFirst", {3}},
                                           OrderCase{"HeadBeforeMiddle", {0, 2}},
                                           OrderCase{"HatBeforeHead", {0, 1, 3}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level271Test, BuiltFromTheBottomUpTheKidSmiles) {
  open("CaptainMary371");
  auto happy = sound("happy", 3);
  component<Level271>("Canvas/Level").happySound = {"happy"};
  for (int i = 0; i < 4; ++i) {
    slideIn(i);
    expectResting(i);
  }
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(sprite(L + "Kid"), "emoji:🙍");
  game.advance(0.4f);
  EXPECT_EQ(playing(happy), 0);
  game.advance(0.15f);
  EXPECT_EQ(playing(happy), 1);
  EXPECT_EQ(sprite(L + "Kid"), "emoji:🙆");
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The finished snowman holds: no piece moves again.
  for (const std::string& p : {kPieces[0], kPieces[3]}) drag(p, engine::Vec2{540, 1300});
  for (int i = 0; i < 4; ++i) expectResting(i);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

}  // namespace level271_test
