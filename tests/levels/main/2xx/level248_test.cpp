// Level248 through its scene: five mushrooms to find, each keeping its
// correct mark; the nut turning into a squirrel finds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/main/2xx/level248.h"
#include "levels/drag_fixture.h"

namespace level248_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level248Test : public DragTest {
 protected:
  Level248& level() { return component<Level248>("Canvas/Level"); }
  std::string spot(int i) { return L + "Spot" + std::to_string(i); }
  // The mark a found spot keeps.
  AutoDestroySelf* mark(int i) {
    engine::GameObject& s = object(spot(i));
    // Only direct children are searched, and the first one with the component is returned. A null
    // result means the spot has no mark, so callers check it before reading through it.
    for (int c = 0; c < s.childCount(); ++c)
      if (auto* a = s.child(c)->getComponent<AutoDestroySelf>()) return a;
    return nullptr;
  }
  void dropNut() { drag(L + "Nut", L + "Hole"); }
};

struct OrderCase {
  const char* name;
  std::vector<int> order;
  int nutAfter;  // the nut goes in after this many finds (-1: never)
};

class Level248Orders : public Level248Test, public ::testing::WithParamInterface<OrderCase> {};

// Each round compares the running count with the number of spots tapped so far, so a find that is
// missed or counted twice fails at its own step, not only at the end.
TEST_P(Level248Orders, EverySpotInAnyOrderWinsAndEachKeepsItsMark) {
  const OrderCase& c = GetParam();
  open("SmithJoe2348");
  for (std::size_t k = 0; k < c.order.size(); ++k) {
    // The drop comes before the tap of the same round. With nutAfter 2 in the Mixed order, spots 3
    // and 1 are found, the nut goes in, then spot 5 is tapped; -1 never equals k.
    if (static_cast<int>(k) == c.nutAfter) dropNut();
    const int i = c.order[k];
    tap(spot(i));
    EXPECT_FALSE(component<ButtonExtended>(spot(i)).interactable);
    EXPECT_FALSE(component<engine::Image>(spot(i)).raycastTarget());
    ASSERT_NE(mark(i), nullptr) << i;
    EXPECT_EQ(mark(i)->transform().localScale().x, 1);
    EXPECT_EQ(level().count, static_cast<int>(k) + 1);
    // The last find is left out because it also brings the win effect, which would make six
    // entries where k + 1 is five.
    if (k + 1 < c.order.size()) {
      game.frames(1);
      EXPECT_EQ(correct().size(), k + 1) << "only the marks so far";
    }
  }
  game.frames(1);
  // Five marks and the win at the level.
  ASSERT_EQ(correct().size(), 6u);
  int atLevel = 0;
  // Each comparison adds 0 or 1. Marks are children of their spots, so only an effect placed
  // directly under the level is counted.
  for (AutoDestroySelf* e : correct()) atLevel += e->gameObject().parent() == &object("Canvas/Level");
  EXPECT_EQ(atLevel, 1);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orders, Level248Orders,
                         ::testing::Values(OrderCase{"InOrder", {1, 2, 3, 4, 5}, -1},
                                           OrderCase{"Backwards", {5, 4, 3, 2, 1}, 0},
                                           OrderCase{"Mixed", {3, 1, 5, 2, 4}, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level248Test, AFoundSpotCannotCountTwiceAndFourOfFiveDoNotWin) {
  open("SmithJoe2348");
  for (int i = 1; i <= 4; ++i) tap(spot(i));
  tap(spot(2));
  tap(spot(2));
  EXPECT_EQ(level().count, 4);
  // The marks stay long after an effect would have gone.
  game.advance(5);
  // Four marks and nothing more: a win would have added a fifth entry.
  EXPECT_EQ(correct().size(), 4u);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level248Test, TheNutInTheHoleBecomesASquirrelAndCountsNothing) {
  open("SmithJoe2348");
  EXPECT_FALSE(object(L + "Squirrel").activeSelf());
  dropNut();
  EXPECT_FALSE(object(L + "Nut").activeSelf());
  EXPECT_TRUE(object(L + "Squirrel").activeSelf());
  EXPECT_EQ(level().count, 0);
  // The wait gives a delayed effect time to appear before the list is checked.
  game.advance(1);
  EXPECT_TRUE(correct().empty());
}

}  // namespace level248_test
