// Level247 through its scene: nine pieces of fruit fall onto a shelf; the
// level passes a second after the last one settles when every bowl holds
// three of one kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "levels/main/2xx/level247.h"
#include "levels/drag_fixture.h"

namespace level247_test {

using engine::Vec2;
using level_test::DragTest;

const std::string L = "Canvas/Level/";
// Slot i holds one piece; the kinds lie mixed along the shelf.
const char* const kKinds[] = {"Apple", "Banana", "Grapes", "Banana", "Apple", "Grapes", "Grapes", "Apple", "Banana"};
std::string Fruit(int slot) { return L + "Slot" + std::to_string(slot) + "/" + kKinds[slot - 1]; }
const std::vector<int> kApples = {1, 5, 8}, kBananas = {2, 4, 9}, kGrapes = {3, 6, 7};

constexpr float kBowlX[] = {-410, 0, 410};
constexpr float kUnderBowls = -240, kOverBowls = 0;

class Level247Test : public DragTest {
 protected:
  Level247& level() { return component<Level247>("Canvas/Level"); }
  // The way a finger takes a piece into a bowl: out from under the bowls
  // (or up out of a bowl), up through the gap beside the bowl, over it
  // (left, right, then middle of what it holds), held still a moment and
  // let go; it falls in. Canvas points.
  std::vector<Vec2> Route(Vec2 from, int bowl) {
    constexpr float kSpots[] = {-45, 45, 0};
    float bowlX = kBowlX[bowl - 1] + kSpots[inBowl(bowl) % 3], gapX = bowl == 1 ? -205.0f : 205.0f;
    std::vector<Vec2> way;
    if (from.y > kUnderBowls) {
      way.push_back({from.x, kOverBowls});
    } else {
      way.push_back({gapX, -500});
      way.push_back({gapX, kOverBowls});
    }
    way.push_back({bowlX, kOverBowls});
    return way;
  }
  void put(int slot, int bowl) {
    Vec2 centre = at("Canvas/Level");
    lastPoint_ = at(Fruit(slot));
    press(Fruit(slot));
    for (Vec2 p : Route(anchored(Fruit(slot)), bowl)) moveTo(centre + p, 0.2f);
    game.frames(6);
    release();
  }
  void settle() { game.advance(0.6f); }
  std::size_t inBowl(int bowl) { return level().bowlContents[static_cast<std::size_t>(bowl - 1)].size(); }
};

// The bowl each slot's piece is put in, in order; 0 leaves it on the shelf.
struct SortCase {
  const char* name;
  std::vector<std::pair<int, int>> moves;  // slot, bowl
  std::vector<std::size_t> counts;         // pieces per bowl afterwards
  bool wins;
};

std::vector<std::pair<int, int>> All(const std::vector<int>& a, const std::vector<int>& b, const std::vector<int>& c) {
  std::vector<std::pair<int, int>> out;
  for (int s : a) out.emplace_back(s, 1);
  for (int s : b) out.emplace_back(s, 2);
  for (int s : c) out.emplace_back(s, 3);
  return out;
}

class Level247Sorts : public Level247Test, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Level247Sorts, EveryBowlThreeOfOneKind) {
  const SortCase& c = GetParam();
  open("SmithJoe2347");
  game.advance(2);  // the fruit falls into a heap
  for (auto [slot, bowl] : c.moves) {
    put(slot, bowl);
    settle();
  }
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(inBowl(b), c.counts[static_cast<std::size_t>(b - 1)]) << "bowl " << b;
  game.advance(1);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  if (!c.wins) {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // A piece lifted out and dropped back after the win (a new check, which
  // would pass again) adds nothing.
  auto [slot, bowl] = c.moves.back();  // the top of its bowl
  put(slot, bowl);
  game.advance(1.5f);
  EXPECT_EQ(inBowl(bowl), 3u);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level247Sorts,
    ::testing::Values(SortCase{"ThreeOfAKindEach", All(kApples, kBananas, kGrapes), {3, 3, 3}, true},
                      SortCase{"KindsInOtherBowls", All(kGrapes, kApples, kBananas), {3, 3, 3}, true},
                      SortCase{"OneSwapped", All({1, 5, 2}, {8, 4, 9}, kGrapes), {3, 3, 3}, false},
                      SortCase{"AFourthInABowl", All({1, 5, 8, 2}, {4, 9}, kGrapes), {4, 2, 3}, false},
                      SortCase{"OneLeftInTheHeap", All(kApples, kBananas, {3, 6}), {3, 3, 2}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level247Test, TheCheckWaitsASecondAfterTheLastPieceCameIn) {
  open("SmithJoe2347");
  EXPECT_EQ(engine::PhysicsSystem::of(game.ctx()).gravity(), Level247::kGravity);
  game.advance(2);
  std::vector<std::pair<int, int>> moves = All(kApples, kBananas, kGrapes);
  for (auto [slot, bowl] : moves) {
    put(slot, bowl);
    settle();
  }
  // Each piece came in less than a second after the one before: only the
  // last check, a second after the last one, can pass.
  EXPECT_TRUE(correct().empty());
  for (int i = 0; i < 60 && correct().empty(); ++i) game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
}

TEST_F(Level247Test, APieceTakenOutWithinTheSecondIsNotCounted) {
  open("SmithJoe2347");
  game.advance(2);
  for (auto [slot, bowl] : All(kApples, kBananas, kGrapes)) {
    put(slot, bowl);
    settle();
  }
  put(kGrapes[2], 0 + 2);  // into the bananas' bowl at once
  settle();
  EXPECT_EQ(inBowl(3), 2u);
  EXPECT_EQ(inBowl(2), 4u);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  put(kGrapes[2], 3);  // back where it belongs: a new check passes
  settle();
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level247_test
