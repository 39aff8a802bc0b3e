// Level265_2 through its scene: lines drawn between the dots count at both
// ends; with every dot on exactly two lines and the middle dot dragged far
// enough up or down, the house is drawn and the level wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/components/draggable_item.h"
#include "core/components/line.h"
#include "levels/main/2xx/level265_2.h"
#include "levels/drag_fixture.h"

namespace level265_2_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Mid = L + "Dots/Middle";
// Dots in the order of the level's array.
const std::vector<std::string> kDots = {"TopLeft", "TopRight", "BottomRight", "BottomLeft", "Middle"};
using Stroke = std::pair<std::string, std::string>;  // from dot, to dot ("" for empty ground)
const std::vector<Stroke> kHouse = {{"TopLeft", "Middle"},
                                    {"TopRight", "Middle"},
                                    {"TopLeft", "BottomLeft"},
                                    {"BottomLeft", "BottomRight"},
                                    {"BottomRight", "TopRight"}};

class Level265_2Test : public DragTest {
 protected:
  Level265_2& level() { return component<Level265_2>("Canvas/Level"); }
  std::vector<engine::GameObject*> lines() { return childrenNamed("Canvas/Level", "Line"); }
  void draw(const Stroke& s) {
    engine::Vec2 to = s.second.empty() ? at(L + "Dots/" + s.first) + engine::Vec2{110, -200}
                                       : at(L + "Dots/" + s.second);
    drag(L + "Dots/" + s.first, to);
  }
  void draw(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) draw(s);
  }
  void dragMiddle(engine::Vec2 by) { drag(Mid, at(Mid) + by); }
};

struct StrokeCase {
  const char* name;
  std::vector<Stroke> strokes;
  std::vector<int> counts;  // per dot, in array order
  std::size_t lines;
};

class Level265_2Strokes : public Level265_2Test, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(Level265_2Strokes, LinesCountAtBothEnds) {
  const StrokeCase& c = GetParam();
  open("SmithJoe2665");
  draw(c.strokes);
  EXPECT_EQ(level().dotConnections, c.counts);
  ASSERT_EQ(lines().size(), c.lines);
  EXPECT_FALSE(level().curLine.get());
  // Every line kept ends on a dot.
  for (engine::GameObject* g : lines()) {
    Line* line = g->getComponent<Line>();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->endTarget.get());
  }
  // Pulled out, the middle dot wins only when every dot has exactly two.
  dragMiddle({0, 340});
  game.advance(1.5);
  bool house = c.counts == std::vector<int>(5, 2);
  EXPECT_EQ(correct().size(), house ? 1u : 0u);
  EXPECT_EQ(level().over, house);
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, Level265_2Strokes,
    ::testing::Values(
        StrokeCase{"TheHouse", kHouse, {2, 2, 2, 2, 2}, 5},
        StrokeCase{"TheHouseFromTheOtherEnds",
                   {{"BottomLeft", "TopLeft"},
                    {"TopRight", "BottomRight"},
                    {"BottomRight", "BottomLeft"},
                    {"TopLeft", "Middle"},
                    {"TopRight", "Middle"}},
                   {2, 2, 2, 2, 2},
                   5},
        // A dot with two lines starts no more, but a line may still end on it.
        StrokeCase{"ThreeOnOneDot",
                   {{"TopLeft", "Middle"},
                    {"TopRight", "Middle"},
                    {"BottomLeft", "Middle"},
                    {"BottomLeft", "BottomRight"},
                    {"BottomRight", "TopRight"},
                    {"TopLeft", "BottomLeft"}},
                   {2, 2, 2, 3, 3},
                   6},
        StrokeCase{"TheSamePairTwiceAndAFullDotStartsNothing",
                   {{"TopLeft", "BottomLeft"}, {"TopLeft", "BottomLeft"}, {"TopLeft", "TopRight"}},
                   {2, 0, 0, 2, 0},
                   2},
        StrokeCase{"LetGoOverNothingOrOverItsOwnDot", {{"TopLeft", ""}, {"BottomRight", "BottomRight"}}, {0, 0, 0, 0, 0},
                   0}),
    [](const auto& i) { return std::string(i.param.name); });

struct PullCase {
  const char* name;
  engine::Vec2 by;
  bool wins;
};

class Level265_2Pulls : public Level265_2Test, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Level265_2Pulls, TheMiddleDotMustLeaveTheShapeUpOrDown) {
  const PullCase& c = GetParam();
  open("SmithJoe2665");
  draw(kHouse);
  dragMiddle(c.by);
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  if (!c.wins) {
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(component<DraggableItem>(Mid).enabled());
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The dot stops where it crossed the line and can no longer be dragged.
  EXPECT_FALSE(component<DraggableItem>(Mid).enabled());
  engine::Vec2 stopped = anchored(Mid);
  EXPECT_GE(std::abs(stopped.y), 260);
  EXPECT_LT(std::abs(stopped.y), 340);
  dragMiddle({0, 200});
  EXPECT_EQ(anchored(Mid), stopped);
  draw(Stroke{"TopLeft", "BottomRight"});
  game.advance(1.5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Pulls, Level265_2Pulls,
                         ::testing::Values(PullCase{"Up", {0, 340}, true}, PullCase{"Down", {0, -340}, true},
                                           PullCase{"NotFarEnough", {0, 200}, false},
                                           PullCase{"Sideways", {340, 0}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level265_2Test, ALineFollowsTheFingerUntilItIsLetGo) {
  open("SmithJoe2665");
  const std::string from = L + "Dots/BottomLeft";
  lastPoint_ = at(from);
  press(from);
  ASSERT_EQ(lines().size(), 1u);
  engine::Transform& line = lines()[0]->transform();
  for (engine::Vec2 to : {at(from) + engine::Vec2{250, 0}, at(from) + engine::Vec2{0, -300}}) {
    moveTo(to, 0.1f);
    game.frames(1);
    engine::Vec2 d = to - at(from);
    EXPECT_NEAR(line.sizeDelta().x, d.length(), 1.0f);
    EXPECT_NEAR(line.position().x, world(from).x, 0.01f);
  }
  release();
  game.frames(1);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(level().dotConnections, std::vector<int>(5, 0));
}

TEST_F(Level265_2Test, TheMiddleDotPulledOutFirstWinsWithTheLastLine) {
  open("SmithJoe2665");
  // Its press starts a line too, which ends over its own dot and goes.
  dragMiddle({0, 340});
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(level().dotConnections, std::vector<int>(5, 0));
  std::vector<Stroke> first(kHouse.begin(), kHouse.end() - 1);
  draw(first);
  game.advance(1.5);
  EXPECT_TRUE(correct().empty());
  draw(kHouse.back());
  game.advance(1.1);
  ASSERT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level265_2_test
