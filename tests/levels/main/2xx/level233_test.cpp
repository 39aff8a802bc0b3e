// Level233 through its scene: four tubes of three layer slots, the last
// empty. A held (tilted) tube touching another pours its top layer into the
// other's lowest free slot; every tube of one colour wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/main/2xx/level233.h"
#include "levels/drag_fixture.h"

namespace level233_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::vector<std::string> kTubes = {"TubeA", "TubeB", "TubeC", "TubeD"};
constexpr float kLift = 1350;  // screen y above every tube

class Level233Test : public DragTest {
 protected:
  void SetUp() override { open("SmithJoe333"); }
  Level233& level() { return component<Level233>("Canvas/Level"); }
  engine::Image& slot(const std::string& tube, int i) {
    return component<engine::Image>(L + tube + "/Slot" + std::to_string(i));
  }
  // A tube's layers bottom to top: b, r, y, or w for a full slot of no
  // colour; '_' for an empty one.
  std::string layers(const std::string& tube) {
    std::string out;
    for (int i = 0; i < 3; ++i) {
      engine::Image& s = slot(tube, i);
      const std::string& sprite = s.sprite();
      char c = sprite.find("blue") != std::string::npos     ? 'b'
               : sprite.find("red") != std::string::npos    ? 'r'
               : sprite.find("yellow") != std::string::npos ? 'y'
                                                            : 'w';
      out += s.color().a > 0.5f ? c : '_';
    }
    return out;
  }
  std::string board() {
    std::string out;
    for (const std::string& t : kTubes) out += (out.empty() ? "" : " ") + layers(t);
    return out;
  }
  // Lifted over the others, then lowered onto the target, let go, and home again.
  void pour(const std::string& from, const std::string& to) {
    engine::Vec2 a = at(L + from), b = at(L + to);
    lastPoint_ = a;
    press(L + from);
    moveTo({a.x, kLift}, 0.2f);
    moveTo({b.x, kLift}, 0.2f);
    moveTo(b, 0.2f);
    release();
    game.advance(0.5f);
  }
  // Slot i of a tube as the test sets it: a sprite, shown or emptied.
  void setSlot(const std::string& tube, int i, const std::string& sprite, bool full) {
    slot(tube, i).setSprite(sprite);
    slot(tube, i).setColor({1, 1, 1, full ? 1.0f : 0.0f});
  }
  void fillSorted() {
    const char* colours[] = {"blue", "red", "yellow"};
    for (int t = 0; t < 3; ++t)
      for (int i = 0; i < 3; ++i) setSlot(kTubes[t], i, std::string("liquid_") + colours[t] + "_" + std::to_string(i), true);
    for (int i = 0; i < 3; ++i) setSlot("TubeD", i, "", false);
  }
};

TEST_F(Level233Test, AHeldTubeTiltsAndComesToTheFront) {
  EXPECT_EQ(board(), "bbr rry yyb ___");
  press(L + "TubeA");
  game.frames(1);
  float z = object(L + "TubeA").transform().eulerAngles().z;
  EXPECT_NEAR(z > 180 ? z - 360 : z, -15, 0.01f);
  engine::GameObject& level = object("Canvas/Level");
  EXPECT_EQ(level.child(level.childCount() - 1), &object(L + "TubeA"));
  release();
  EXPECT_EQ(object(L + "TubeA").transform().rotation(), engine::Quat::identity());
}

struct PourCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> pours;
  const char* after;
};

class Level233Pours : public Level233Test, public ::testing::WithParamInterface<PourCase> {};

TEST_P(Level233Pours, OneLayerMovesPerContact) {
  const PourCase& c = GetParam();
  for (const auto& [from, to] : c.pours) pour(from, to);
  EXPECT_EQ(board(), c.after);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pours, Level233Pours,
    ::testing::Values(PourCase{"IntoTheEmptyTube", {{"TubeA", "TubeD"}}, "bb_ rry yyb r__"},
                      PourCase{"IntoAFullTubeNothing", {{"TubeA", "TubeB"}}, "bbr rry yyb ___"},
                      PourCase{"FromAnEmptyTubeNothing", {{"TubeD", "TubeA"}}, "bbr rry yyb ___"},
                      PourCase{"AnyColourOntoAny", {{"TubeA", "TubeD"}, {"TubeB", "TubeA"}}, "bby rr_ yyb r__"},
                      PourCase{"TwoContactsTwoLayers", {{"TubeA", "TubeD"}, {"TubeA", "TubeD"}}, "b__ rry yyb rb_"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level233Test, ATubeLetGoOrPushedUprightPoursNothing) {
  // Let go on top of the empty tube: one pour as it came, none as it glides home past the others.
  pour("TubeA", "TubeD");
  EXPECT_EQ(board(), "bb_ rry yyb r__");
  // Put on another tube without the finger: upright, it pours nothing.
  object(L + "TubeC").transform().setPosition(world(L + "TubeD"));
  game.advance(0.5f);
  EXPECT_EQ(board(), "bb_ rry yyb r__");
}

TEST_F(Level233Test, SortedByPouringPassesOnce) {
  pour("TubeA", "TubeD");
  pour("TubeC", "TubeA");
  pour("TubeB", "TubeC");
  EXPECT_TRUE(correct().empty());
  pour("TubeD", "TubeB");
  EXPECT_EQ(board(), "bbb rrr yyy ___");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Poured out and back, the tubes are sorted again: no second win.
  pour("TubeA", "TubeD");
  pour("TubeD", "TubeA");
  EXPECT_EQ(board(), "bbb rrr yyy ___");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

struct SortedCase {
  const char* name;
  // TubeD's slots: sprite and full, bottom to top; the others sorted.
  std::vector<std::pair<std::string, bool>> last;
  bool passes;
};

class Level233Sorted : public Level233Test, public ::testing::WithParamInterface<SortedCase> {};

TEST_P(Level233Sorted, EachTubeHoldsOneColourOrNothing) {
  const SortedCase& c = GetParam();
  fillSorted();
  for (int i = 0; i < 3; ++i) setSlot("TubeD", i, c.last[static_cast<std::size_t>(i)].first, c.last[static_cast<std::size_t>(i)].second);
  level().CheckSuccess();
  game.advance(0.45f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1f);
  EXPECT_EQ(correct().size(), c.passes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sorted, Level233Sorted,
    ::testing::Values(
        SortedCase{"LastEmpty", {{"", false}, {"", false}, {"", false}}, true},
        SortedCase{"EmptyBottomButAFullMiddle", {{"", false}, {"liquid_red_1", true}, {"", false}}, false},
        SortedCase{"EmptyBottomButAFullTop", {{"", false}, {"", false}, {"liquid_red_2", true}}, false},
        SortedCase{"OneBlueOverBlueLeftovers", {{"liquid_blue_0", true}, {"liquid_blue_1", false}, {"liquid_blue_2", false}}, true},
        SortedCase{"OneBlueOverARedLeftover", {{"liquid_blue_0", true}, {"liquid_red_1", false}, {"liquid_blue_2", false}}, false},
        SortedCase{"BlueUnderYellow", {{"liquid_blue_0", true}, {"liquid_blue_1", true}, {"liquid_yellow_2", true}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace level233_test
