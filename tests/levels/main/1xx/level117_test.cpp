// Level117 through its scene: the leaf carried to the grasshopper, the
// grasshopper to the mouse and the mouse to the cat wins; any other meeting
// shows the wrong effect at the carried animal, which vanishes, and when the
// effect has gone everything is back at the start and unfed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/components/draggable_item.h"
#include "levels/main/1xx/level117.h"
#include "levels/drag_fixture.h"

namespace level117_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const char* kPieces[] = {"cat", "mouse", "cekirge", "leaf"};

class Level117Test : public DragTest {
 protected:
  void SetUp() override { open("Agent217"); }
  Level117& level() { return component<Level117>("Canvas/Level"); }
  bool shown(const std::string& piece) { return object(L + piece).activeSelf(); }
  // Carries piece towards onto until it meets something (it vanishes).
  bool carry(const std::string& piece, const std::string& onto) {
    return slideUntil(L + piece, L + onto, [&] { return !shown(piece); });
  }
  engine::Vec3 pos(const std::string& piece) { return object(L + piece).transform().position(); }
};

struct Meeting {
  const char* name;
  std::vector<std::pair<const char*, const char*>> before;  // right feedings first
  const char* carried;
  const char* onto;
};

class Level117Wrong : public Level117Test, public ::testing::WithParamInterface<Meeting> {};

TEST_P(Level117Wrong, IsAnsweredAtTheCarriedAnimalAndEverythingStartsOver) {
  const Meeting& m = GetParam();
  std::vector<engine::Vec3> start;
  for (const char* p : kPieces) start.push_back(pos(p));
  for (const auto& [piece, onto] : m.before) ASSERT_TRUE(carry(piece, onto)) << piece;
  ASSERT_TRUE(carry(m.carried, m.onto));
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(L + m.carried), object("Canvas/Level"));
  EXPECT_TRUE(shown(m.onto));
  // The reset waits for the effect to go.
  game.advance(0.9f);
  EXPECT_FALSE(shown(m.carried));
  game.advance(0.2f);
  EXPECT_TRUE(wrong().empty());
  for (size_t i = 0; i < std::size(kPieces); ++i) {
    EXPECT_TRUE(shown(kPieces[i])) << kPieces[i];
    EXPECT_NEAR(pos(kPieces[i]).x, start[i].x, 0.01f) << kPieces[i];
    EXPECT_NEAR(pos(kPieces[i]).y, start[i].y, 0.01f) << kPieces[i];
    EXPECT_TRUE(object(L + kPieces[i] + "/Shadow").activeSelf()) << kPieces[i];
  }
  EXPECT_FALSE(level().cekirgeFed);
  EXPECT_FALSE(level().mouseFed);
  EXPECT_FALSE(level().catFed);
  EXPECT_FALSE(level().leafDragging);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, Level117Wrong,
    ::testing::Values(Meeting{"HungryGrasshopperToTheMouse", {}, "cekirge", "mouse"},
                      Meeting{"MouseOntoTheLeaf", {}, "mouse", "leaf"},
                      Meeting{"CatOntoTheMouse", {}, "cat", "mouse"},
                      Meeting{"LeafToTheMouse", {}, "leaf", "mouse"},
                      Meeting{"HungryMouseToTheCat", {{"leaf", "cekirge"}}, "mouse", "cat"},
                      Meeting{"FedGrasshopperToTheCat", {{"leaf", "cekirge"}}, "cekirge", "cat"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Level117Test, TheRightOrderWinsASecondAfterTheMouseReachesTheCat) {
  ASSERT_TRUE(carry("leaf", "cekirge"));
  EXPECT_TRUE(level().cekirgeFed);
  ASSERT_TRUE(carry("cekirge", "mouse"));
  EXPECT_TRUE(level().mouseFed);
  ASSERT_TRUE(carry("mouse", "cat"));
  EXPECT_TRUE(level().catFed);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The cat carried about after the win is no wrong answer.
  drag(L + "cat", at(L + "cat") + engine::Vec2{-200, -300});
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level117Test, ACarriedAnimalHidesItsShadowAndADropOnNothingChangesNothing) {
  lastPoint_ = at(L + "mouse");
  press(L + "mouse");
  EXPECT_TRUE(level().mouseDragging);
  EXPECT_FALSE(object(L + "mouse/Shadow").activeSelf());
  moveTo(lastPoint_ + engine::Vec2{150, -200});
  release();
  EXPECT_FALSE(level().mouseDragging);
  EXPECT_TRUE(object(L + "mouse/Shadow").activeSelf());
  EXPECT_TRUE(shown("mouse"));
  game.advance(1);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level117_test
