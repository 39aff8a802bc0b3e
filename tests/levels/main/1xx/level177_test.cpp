// Level177 through its scene: a one dropped on a box (tagged "Player")
// snaps into it for good, the box goes and the piece can no longer be
// caught; the second snapped one wins 1.5 s later. Any other drop leaves
// the piece where it was let go.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders_2d.h"
#include "engine/text/label.h"
#include "levels/main/1xx/level177.h"
#include "levels/drag_fixture.h"

namespace level177_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";

class Level177Test : public DragTest {
 protected:
  void SetUp() override { open("Prison277"); }
  Level177& level() { return component<Level177>(Level); }
  void expectSnapped(const std::string& piece, engine::Vec2 slotAt) {
    EXPECT_LT(engine::Vec2::distance(at(piece), slotAt), 0.5f) << piece;
    EXPECT_FALSE(dragEnabled(piece));
    EXPECT_FALSE(component<engine::Label>(piece).raycastTarget());
    EXPECT_FALSE(component<engine::BoxCollider2D>(piece).enabled());
  }
};

struct Pair {
  const char* name;
  const char* first;
  const char* second;
};

class Level177Pairs : public Level177Test, public ::testing::WithParamInterface<Pair> {};

TEST_P(Level177Pairs, TwoOnesSnapInAndTheSecondWinsOnce) {
  const Pair& c = GetParam();
  const std::string first = L + c.first, second = L + c.second;
  const std::string left = L + "SlotLeft", right = L + "SlotRight";
  const engine::Vec2 leftAt = at(left), rightAt = at(right);
  drag(first, left);
  EXPECT_EQ(level().count, 1);
  EXPECT_FALSE(object(left).activeSelf());
  EXPECT_TRUE(object(right).activeSelf());
  expectSnapped(first, leftAt);
  // Snapped for good: a drag from it moves nothing.
  drag(first, engine::Vec2{540, 300});
  expectSnapped(first, leftAt);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  drag(second, right);
  EXPECT_EQ(level().count, 2);
  EXPECT_FALSE(object(right).activeSelf());
  expectSnapped(second, rightAt);
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The spare one has no box left to fill.
  drag(L + "One3", leftAt);
  EXPECT_EQ(level().count, 2);
  EXPECT_TRUE(dragEnabled(L + "One3"));
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orders, Level177Pairs,
                         ::testing::Values(Pair{"OneThenTwo", "One1", "One2"}, Pair{"TwoThenOne", "One2", "One1"}),
                         [](const auto& i) { return std::string(i.param.name); });

struct Miss {
  const char* name;
  const char* piece;
  const char* onto;  // a box, or empty for a free spot
};

class Level177Miss : public Level177Test, public ::testing::WithParamInterface<Miss> {};

TEST_P(Level177Miss, ThePieceStaysWhereDroppedAndNoBoxFills) {
  const Miss& c = GetParam();
  const std::string piece = L + c.piece;
  const engine::Vec2 to = *c.onto ? at(L + c.onto) : engine::Vec2{540, 700};
  drag(piece, to);
  EXPECT_LT(engine::Vec2::distance(at(piece), to), 1);
  EXPECT_TRUE(dragEnabled(piece));
  EXPECT_EQ(level().count, 0);
  EXPECT_TRUE(object(L + "SlotLeft").activeSelf());
  EXPECT_TRUE(object(L + "SlotRight").activeSelf());
  game.advance(2);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Drops, Level177Miss,
                         ::testing::Values(Miss{"OneOnFreeGround", "One1", ""}, Miss{"OneOnAnotherOne", "One1", "One3"},
                                           Miss{"SevenOnABox", "Seven", "SlotLeft"},
                                           Miss{"FourOnABox", "Four", "SlotRight"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level177_test
