/*
 * Checks that CanvasDepthSorter arranges the children of a panel by their anchored height. Each
 * table row builds a panel with one child per height, steps the context and reads the children's
 * names back as a string. By default the highest child comes first; reverse puts the lowest first.
 */
#include "core/components/canvas_depth_sorter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context/context.h"

namespace {

using ::testing::ElementsAreArray;

struct SortCase {
  const char* name;
  std::vector<float> heights;  // anchored y of items A, B, C, ... (listed in that order)
  bool reverse;
  std::string order;           // expected child order, front (index 0) first
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SortCase; failures then show the row's name.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class DepthSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(DepthSort, PutsItemsInChildOrderByHeight) {
  const SortCase& c = GetParam();
  engine::Context ctx;
  engine::GameObject& panel = ctx.createObject("Panel");
  panel.transform().setIsRect(true);
  auto& sorter = panel.addComponent<CanvasDepthSorter>();
  sorter.reverse = c.reverse;
  std::vector<engine::GameObject*> made;
  for (size_t i = 0; i < c.heights.size(); ++i) {
    engine::GameObject& g = ctx.createObject(std::string(1, static_cast<char>('A' + i)), &panel);
    g.transform().setAnchoredPosition({0, c.heights[i]});
    made.push_back(&g);
  }
  // Children start in the opposite order of the list.
  for (engine::GameObject* g : made) g->transform().setAsFirstSibling();
  // The list runs A, B, C while the children stand C, B, A, so a tie that comes out in list order
  // cannot be left over from the child order.
  for (engine::GameObject* g : made) sorter.items.emplace_back(g);
  // Twice: a sorted list stays put, ties included.
  for (int frame = 0; frame < 2; ++frame) {
    ctx.step(1.0f / 60);
    std::string order;
    for (int i = 0; i < panel.childCount(); ++i) order += panel.transform().child(i)->gameObject().name();
    EXPECT_EQ(order, c.order) << "frame " << frame;
  }
}

// Heights are compared as hundredths with the rest cut off. For 0, 0.006 and 0.012 that gives 0, 0
// and 1, so C leads and the tied A and B keep list order: CAB. Rounding to the nearest would give
// BCA. Reverse flips the comparison, not the finished list: 50, 80, 50, 50 gives ACDB, not DCAB.
INSTANTIATE_TEST_SUITE_P(
    Table, DepthSort,
    ::testing::Values(SortCase{"HighestFirstSoTheLowestIsInFront", {100, 0, -100}, false, "ABC"},
                      SortCase{"UnsortedList", {0, -100, 100}, false, "CAB"},
                      SortCase{"ReverseLowestFirst", {100, 0, -100}, true, "CBA"},
                      SortCase{"TiesKeepListOrder", {50, 80, 50, 50}, false, "BACD"},
                      SortCase{"ReverseTiesKeepListOrder", {50, 80, 50, 50}, true, "ACDB"},
                      // A difference cut to hundredths would call A~B and B~C but A<C.
                      SortCase{"NearlyEqualChainSortsByWholeHundredths", {0, 0.006f, 0.012f}, false, "CAB"},
                      SortCase{"SameHundredthIsATie", {10.001f, 10.004f, 10.02f}, false, "CAB"}),
    [](const auto& row) { return std::string(row.param.name); });

// A and C are created in the opposite of their sorted order, so C reaching index 0 shows that the
// sort went on past the dead entry between them.
TEST(DepthSortItems, AnItemThatIsGoneIsSkipped) {
  engine::Context ctx;
  engine::GameObject& panel = ctx.createObject("Panel");
  auto& sorter = panel.addComponent<CanvasDepthSorter>();
  engine::GameObject& a = ctx.createObject("A", &panel);
  engine::GameObject& b = ctx.createObject("B", &panel);
  engine::GameObject& c = ctx.createObject("C", &panel);
  a.transform().setAnchoredPosition({0, -10});
  c.transform().setAnchoredPosition({0, 10});
  sorter.items = {&a, &b, &c};
  ctx.destroy(b);
  ctx.step(1.0f / 60);
  ctx.step(1.0f / 60);
  EXPECT_EQ(c.transform().siblingIndex(), 0);
  EXPECT_EQ(a.transform().siblingIndex(), 1);
}

}  // namespace
