// Emily2 through its scene: the customers moved apart until no two of them
// stand closer than their two radii (110 each at scale 1 in this scene).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "levels/drag_fixture.h"

namespace emily2_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
std::string customer(int i) { return Level + "/Customer" + std::to_string(i + 1); }

class Emily2Test : public DragTest {
 protected:
  void SetUp() override { open("Emily2"); }
  void place(int i, engine::Vec2 p, float scale = 1) {
    engine::Transform& t = object(customer(i)).transform();
    t.setAnchoredPosition(p);
    t.setLocalScale({scale, scale, 1});
  }
};

TEST_F(Emily2Test, CustomersDraggedApartWinOnce) {
  const std::array<engine::Vec2, 3> corners{{{-300, -500}, {300, -500}, {-300, 300}}};
  for (int i = 0; i < 2; ++i) drag(customer(i), engine::Vec2{540, 960} + corners[static_cast<size_t>(i)]);
  game.advance(2);
  EXPECT_TRUE(correct().empty()) << "two customers still stand close";
  drag(customer(2), engine::Vec2{540, 960} + corners[2]);
  game.advance(1.25f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Pushed together again after the win, nothing more happens.
  drag(customer(3), customer(2));
  expectPassesOnce();
}

// Layouts of the four customers: the fourth is placed at `last`, with
// `scale`; the others stand far apart.
struct Layout {
  const char* name;
  engine::Vec2 last;
  float scale;
  bool wins;
};
class Emily2Layout : public Emily2Test, public ::testing::WithParamInterface<Layout> {};

TEST_P(Emily2Layout, WinsOnlyWhenEveryPairIsFarEnough) {
  const Layout& c = GetParam();
  place(0, {-300, -500});
  place(1, {300, -500});
  place(2, {-300, 300});
  place(3, c.last, c.scale);
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), c.wins ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Emily2Layout,
    ::testing::Values(Layout{"FarApart", {300, 300}, 1, true},
                      // radius 110 each: 220 is just enough, 219 is not
                      Layout{"JustApart", {-80, 300}, 1, true}, Layout{"JustTooClose", {-81, 300}, 1, false},
                      // at scale 2 the fourth needs 110 + 220
                      Layout{"BigTooClose", {20, 300}, 2, false}, Layout{"BigApart", {31, 300}, 2, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Emily2Test, CustomersPlacedApartBeforeTheFirstCheckWinAtOnce) {
  place(0, {-300, -500});
  place(1, {300, -500});
  place(2, {-300, 300});
  place(3, {300, 300});
  game.advance(1.1f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u) << "checked at 0.2 s, won 1 s later";
}

}  // namespace emily2_test
