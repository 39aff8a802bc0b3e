// Level295 through its scene: the vault's keys toggle until they show the
// T of the note, 111 010 010.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level295.h"
#include "levels/drag_fixture.h"

namespace level295_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// Keys count from 0, row by row: key i is in row i / 3, column i % 3, so 0, 1, 2, 4 and 7 make 111
// 010 010.
std::string Key(int i) { return L + "Keys/Key" + std::to_string(i); }

struct PatternCase {
  const char* name;
  std::vector<int> presses;
  bool opens;
};

class Level295Patterns : public DragTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(Level295Patterns, TheTOpensTheVault) {
  const PatternCase& c = GetParam();
  open("CaptainMary395");
  auto vault = sound("vault", 1);
  component<Level295>("Canvas/Level").vaultSound = {"vault"};
  // The test's own model of the keys, flipped along with each tap: key 8 pressed twice ends off
  // again, and the sprites must agree.
  std::vector<bool> on(9, false);
  for (int i : c.presses) {
    tap(Key(i));
    on[static_cast<size_t>(i)] = !on[static_cast<size_t>(i)];
  }
  game.frames(1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(sprite(Key(i)), on[static_cast<size_t>(i)] ? "emoji:🟢" : "emoji:⚪") << i;
  // The vault opens at the press; the level passes a second later.
  EXPECT_EQ(object(L + "VaultOpen").activeSelf(), c.opens);
  EXPECT_EQ(object(L + "VaultClosed").activeSelf(), !c.opens);
  EXPECT_EQ(playing(vault), c.opens ? 1 : 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(component<ButtonExtended>(Key(i)).interactable, !c.opens);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), c.opens ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
  if (!c.opens) return;
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // An open vault takes no more presses: key 8, off at the end of both opening cases, has to stay
  // white.
  tap(Key(8));
  game.frames(1);
  EXPECT_EQ(sprite(Key(8)), "emoji:⚪");
  expectPassesOnce();
}

// The stray corner is pressed before the T is complete. Pressed last, it would come too late, as
// the fifth right key would already have opened the vault and locked the keys. With 8 still on,
// the five right keys are not enough: the whole pattern has to match.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level295Patterns,
    ::testing::Values(PatternCase{"TheT", {0, 1, 2, 4, 7}, true},
                      PatternCase{"TheTUpsideDown", {1, 4, 6, 7, 8}, false},
                      PatternCase{"TheTAndACorner", {8, 0, 1, 2, 4, 7}, false},
                      PatternCase{"ACornerOnAndOffOnTheWay", {8, 0, 1, 8, 2, 4, 7}, true}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace level295_test
