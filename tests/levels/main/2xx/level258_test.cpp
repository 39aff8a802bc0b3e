// Level258 through its scene: clean plates into the cupboard, dirty ones
// into the dishwasher, a dirty one taken only while fewer dirty than clean
// plates are in; the third dirty plate wins.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level258.h"
#include "levels/drag_fixture.h"

namespace level258_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string CleanPlace = L + "ClosetOpen/CleanPlace", DirtyPlace = L + "CounterOpen/DirtyPlace";

class Level258Test : public DragTest {
 protected:
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void openDoors() {
    tap(L + "ClosetClosed");
    tap(L + "CounterClosed");
  }
  // Plate n of its kind dragged into a place and let go; true when it was
  // taken in.
  bool put(char kind, int n, const std::string& place) {
    const std::string plate = L + (kind == 'C' ? "Clean" : "Dirty") + std::to_string(n) + "Plate";
    drag(plate, place);
    game.advance(0.6f);  // a refused plate glides back
    return !shown(plate);
  }
  int placed(const char* row) {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += shown(L + row + std::to_string(i));
    return n;
  }
};

TEST_F(Level258Test, TheDoorsOpenOnTheirPlaces) {
  open("SmithJoe2358");
  EXPECT_FALSE(object(CleanPlace).activeInHierarchy());
  EXPECT_FALSE(object(DirtyPlace).activeInHierarchy());
  // Closed, neither place takes a plate.
  drag(L + "Clean1Plate", L + "ClosetClosed");
  game.advance(0.6f);
  EXPECT_TRUE(shown(L + "Clean1Plate"));
  tap(L + "ClosetClosed");
  EXPECT_FALSE(shown(L + "ClosetClosed"));
  EXPECT_TRUE(shown(L + "ClosetOpen"));
  EXPECT_FALSE(shown(L + "CounterOpen"));
  tap(L + "CounterClosed");
  EXPECT_FALSE(shown(L + "CounterClosed"));
  EXPECT_TRUE(shown(L + "CounterOpen"));
  EXPECT_EQ(placed("ClosetOpen/PlacedClean"), 0);
  EXPECT_EQ(placed("CounterOpen/PlacedDirty"), 0);
}

struct PutCase {
  const char* name;
  const char* moves;  // C clean, D dirty, each the next plate of its kind to its own place; c, d to the other place
  const char* taken;  // per move: + taken, - refused
  int clean, dirty;   // placed at the end
  bool wins;
};

class Level258Puts : public Level258Test, public ::testing::WithParamInterface<PutCase> {};

TEST_P(Level258Puts, ADirtyPlateNeedsMoreCleanOnesIn) {
  const PutCase& c = GetParam();
  open("SmithJoe2358");
  openDoors();
  int next[2] = {1, 1};
  for (std::size_t i = 0; c.moves[i]; ++i) {
    const char m = c.moves[i];
    const bool clean = m == 'C' || m == 'c';
    const bool ownPlace = m == 'C' || m == 'D';
    const std::string& place = clean == ownPlace ? CleanPlace : DirtyPlace;
    int& n = next[clean ? 0 : 1];
    const bool in = put(clean ? 'C' : 'D', n, place);
    EXPECT_EQ(in, c.taken[i] == '+') << "move " << i << " " << m;
    if (in) ++n;
  }
  EXPECT_EQ(placed("ClosetOpen/PlacedClean"), c.clean);
  EXPECT_EQ(placed("CounterOpen/PlacedDirty"), c.dirty);
  EXPECT_EQ(sprite(L + "Woman"), c.wins ? "emoji:🙆‍♀️" : "emoji:🙍‍♀️");
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  if (!c.wins) {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The fourth of each after the win goes in and wins nothing more.
  drag(L + "Clean" + std::to_string(next[0]) + "Plate", CleanPlace);
  drag(L + "Dirty" + std::to_string(next[1]) + "Plate", DirtyPlace);
  EXPECT_EQ(placed("ClosetOpen/PlacedClean"), 4);
  EXPECT_EQ(placed("CounterOpen/PlacedDirty"), 4);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level258Puts,
    ::testing::Values(PutCase{"InTurn", "CDCDCD", "++++++", 3, 3, true},
                      PutCase{"DirtyFirstRefused", "DCD", "-++", 1, 1, false},
                      PutCase{"ThirdDirtyWaitsForAThirdClean", "CCDDDCD", "++++-++", 3, 3, true},
                      PutCase{"CleanFirstThenDirty", "CCCDDD", "++++++", 3, 3, true},
                      PutCase{"WrongPlacesIgnored", "cdCdD", "--+-+", 1, 1, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level258Test, TheThirdDirtyPlateWinsHalfASecondLater) {
  open("SmithJoe2358");
  auto smile = sound("smile", 2);
  component<Level258>("Canvas/Level").smileSound = {"smile"};
  openDoors();
  for (int i = 1; i <= 2; ++i) {
    ASSERT_TRUE(put('C', i, CleanPlace));
    ASSERT_TRUE(put('D', i, DirtyPlace));
  }
  ASSERT_TRUE(put('C', 3, CleanPlace));
  ASSERT_TRUE(slideUntil(L + "Dirty3Plate", DirtyPlace, [&] { return !shown(L + "Dirty3Plate"); }));
  EXPECT_EQ(playing(smile), 1);
  EXPECT_EQ(sprite(L + "Woman"), "emoji:🙆‍♀️");
  game.advance(0.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  EXPECT_EQ(correct().size(), 1u);
}

}  // namespace level258_test
