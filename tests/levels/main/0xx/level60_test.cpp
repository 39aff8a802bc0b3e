// Level60 through its scene: a shake rolls every die to six.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level60.h"
#include "levels/drag_fixture.h"

namespace level60_test {

using level_test::DragTest;
using level_test::ShakeCase;

const std::string L = "Canvas/Level/";
const char* const kDice[] = {"Zar1", "Zar2", "Zar3", "Zar4", "Zar5"};

class Level60Test : public DragTest {
 protected:
  using DragTest::DragTest;
  // Each comparison adds 1 or 0, so the result runs from 0 to 5, and 5 means that every die shows
  // a six.
  int sixes() {
    int n = 0;
    for (const char* die : kDice) n += sprite(L + die) == "die_6";
    return n;
  }
};

class Level60Shake : public Level60Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level60Shake, RollsTheDiceOnlyForAShakeOfThreeG) {
  const ShakeCase& c = GetParam();
  open("Joe160");
  // No die may start on a six, or the count after the shake would not prove a roll.
  EXPECT_EQ(sixes(), 0);
  playShake(c);
  // The dice are read before any further waiting; the win comes about a second later, so 1.2 s
  // pass before the effects are counted.
  EXPECT_EQ(sixes(), c.fires ? 5 : 0);
  game.advance(1.2);
  EXPECT_EQ(correct().size(), c.fires ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Readings, Level60Shake, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level60Test, Level60TappingADieRollsNothing) {
  open("Joe160");
  for (const char* die : kDice) tap(L + die);
  // Twice the delay between a shake and its win, so a roll set off by a tap would have shown its
  // effect by now.
  game.advance(2);
  EXPECT_EQ(sixes(), 0);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level60Test, Level60TheShakeShowsSixesAtOnceAndWinsASecondLaterOnce) {
  open("Joe160");
  auto roll = sound("roll", 0.5);
  // The clip goes on the level's own audio source before the shake, so that the sound it starts
  // can be counted by this clip.
  component<engine::AudioSource>("Canvas/Level").setClip(roll);
  game.input().shake(0.25f);
  EXPECT_EQ(sixes(), 5);
  EXPECT_EQ(playing(roll), 1);
  game.advance(0.6);
  // The two waits bracket the one-second delay: nothing at 0.6 s, the win by 1.1 s.
  EXPECT_TRUE(correct().empty());
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  // Inside the level at the effect's own placement.
  engine::GameObject& effect = correct()[0]->gameObject();
  EXPECT_EQ(effect.parent(), &object("Canvas/Level"));
  EXPECT_NEAR(effect.transform().anchoredPosition().x, 0, 0.01f);
  EXPECT_NEAR(effect.transform().anchoredPosition().y, 0, 0.01f);
  // A second shake changes nothing.
  game.input().shake(0.25f);
  // Longer than the win delay, so a second win started by this shake would be counted below.
  game.advance(1.2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(sixes(), 5);
  expectPassesOnce();
}

}  // namespace level60_test
