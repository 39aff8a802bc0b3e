// Level107 through its scene: five number tiles dragged into five slots,
// four arrangements of them right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/trigger_emitter.h"
#include "levels/main/1xx/level107.h"
#include "levels/drag_fixture.h"

namespace level107_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
std::string Tile(int i) { return L + "Tile" + std::to_string(i); }
std::string Slot(int i) { return L + "Slot" + std::to_string(i); }

class Level107Test : public DragTest {
 protected:
  void SetUp() override { open("Family207"); }
  Level107& level() { return component<Level107>("Canvas/Level"); }
  engine::Vec2 picture(int tile) { return at(Tile(tile) + "/Picture"); }
  // Tile i dropped on slot slotOf[i] (none below 0), tile by tile.
  void arrange(const std::vector<int>& slotOf) {
    for (int i = 0; i < static_cast<int>(slotOf.size()); ++i)
      if (slotOf[i] >= 0) drag(Tile(i), Slot(slotOf[i]));
    game.frames(1);
  }
  static void expectNear(engine::Vec2 a, engine::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
  }
};

// Entry i: the slot tile i is dropped on. The four answer tables win;
// every other arrangement, and one with a tile missing, waits.
struct Arrangement {
  const char* name;
  std::vector<int> slotOf;
  bool wins;
};

class Level107Arrangement : public Level107Test, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(Level107Arrangement, OnlyTheFourAnswersWin) {
  const Arrangement& a = GetParam();
  arrange(a.slotOf);
  // Each number shows on its slot (the winning tile is locked before its
  // drop, so only its picture is snapped).
  for (int i = 0; i < 5; ++i)
    if (a.slotOf[i] >= 0) expectNear(picture(i), at(Slot(a.slotOf[i])));
  EXPECT_EQ(level().Won(), a.wins);
  game.advance(1.1);
  EXPECT_EQ(correct().size(), a.wins ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dragEnabled(Tile(i)), !a.wins) << i;
}

const Arrangement kArrangements[] = {
    {"Correct1", {0, 1, 2, 3, 4}, true},
    {"Correct2", {0, 3, 4, 1, 2}, true},
    {"Correct3", {0, 3, 2, 1, 4}, true},
    {"Tiles2And4Swapped", {0, 1, 4, 3, 2}, true},
    {"Tiles1And2Swapped", {0, 2, 1, 3, 4}, false},
    {"Tiles0And1Swapped", {1, 0, 2, 3, 4}, false},
    {"ReversedInLine", {0, 4, 3, 2, 1}, false},
    {"TwoOnOneSlot", {0, 1, 2, 3, 3}, false},
    {"OneLeftOut", {0, 1, 2, 3, -1}, false},
};
INSTANTIATE_TEST_SUITE_P(Tables, Level107Arrangement, ::testing::ValuesIn(kArrangements),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level107Test, TheLastRightTileWinsOnceAfterASecondAndLocksTheTiles) {
  arrange({0, 1, 2, 3, -1});
  EXPECT_FALSE(level().Won());
  drag(Tile(4), Slot(4));
  EXPECT_TRUE(level().Won());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(dragEnabled(Tile(i)));
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The locked tiles stay put.
  engine::Vec2 tile3 = at(Tile(3));
  drag(Tile(3), Tile(0));
  expectNear(at(Tile(3)), tile3);
  expectNear(picture(3), at(Slot(3)));
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level107Test, ASlottedTileLiftedInsideItsSlotKeepsItsPictureThereAndSnapsBack) {
  drag(Tile(2), Slot(2));
  const engine::Vec2 slot = at(Slot(2));
  lastPoint_ = at(Tile(2));
  press(Tile(2));
  moveTo(slot + engine::Vec2{30, 25}, 0.2f);
  // The tile follows the finger; its picture stays on the slot.
  expectNear(at(Tile(2)), slot + engine::Vec2{30, 25});
  expectNear(picture(2), slot);
  release();
  expectNear(at(Tile(2)), slot);
  expectNear(picture(2), slot);
  EXPECT_EQ(level().positions[&component<TriggerEmitter>(Tile(2))].get(), &object(Slot(2)));
}

TEST_F(Level107Test, ATileTakenOutOfItsSlotIsFreeAgainWithItsPicture) {
  drag(Tile(1), Slot(1));
  const engine::Vec2 away = at(Slot(1)) + engine::Vec2{0, -400};
  drag(Tile(1), away);
  expectNear(at(Tile(1)), away);
  expectNear(picture(1), away);
  EXPECT_EQ(level().positions[&component<TriggerEmitter>(Tile(1))].get(), nullptr);
  // The rest in place waits for it, and it wins back in its slot.
  arrange({0, -1, 2, 3, 4});
  game.advance(1.1);
  EXPECT_TRUE(correct().empty());
  drag(Tile(1), Slot(1));
  EXPECT_GT(runUntilPassed(), 0);
}

}  // namespace level107_test
