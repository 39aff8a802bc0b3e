// Level230 through its scene: watch the five flashes, then repeat them
// (yellow, blue, red, red, green: "30221").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level230.h"
#include "levels/drag_fixture.h"

namespace level230_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// The index is the digit a pad records, so "30221" reads Yellow, Blue, Red, Red, Green. Reordering
// this array changes what every code in the tests means.
const char* const kPads[] = {"Blue", "Green", "Red", "Yellow"};  // by digit

class Level230Test : public DragTest {
 protected:
  void watch() {
    tap(L + "Watch");
    // The last flash runs from 3.6 to 4.2 s and the pads stay locked until after 4.1 s, so a
    // shorter wait would lose the first presses.
    game.advance(4.3f);
  }
  void press(const std::string& digits) {
    // Only the digits 0 to 3 are valid, as each one indexes kPads directly.
    for (char d : digits) tap(L + kPads[d - '0']);
    game.frames(1);
  }
  bool lit(const char* pad) { return sprite(L + pad).ends_with("_on"); }
};

// Nothing means no verdict at all, either because no recording was started or because fewer than
// five digits came in.
enum class Outcome { Nothing, Win, Wrong };
struct CodeCase {
  const char* name;
  bool watched;
  std::string digits;
  Outcome outcome;
};

class Level230Codes : public Level230Test, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(Level230Codes, TheCodeCountsOnlyAfterWatching) {
  const CodeCase& c = GetParam();
  open("SmithJoe330");
  if (c.watched) watch();
  press(c.digits);
  Level230& level = component<Level230>("Canvas/Level");
  // Without watching first, presses leave no trace in the code, so even the right digits lead
  // nowhere.
  EXPECT_EQ(level.code, c.watched ? c.digits : "");
  game.advance(0.25f);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.1f);
  // The wrong effect shows by 0.35 s, well before the win effect is looked for at 1.05 s.
  EXPECT_EQ(wrong().size(), c.outcome == Outcome::Wrong ? 1u : 0u);
  game.advance(0.7f);
  EXPECT_EQ(correct().size(), c.outcome == Outcome::Win ? 1u : 0u);
  if (c.outcome == Outcome::Win) {
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    expectPassesOnce();
    return;
  }
  if (c.outcome == Outcome::Wrong) {
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    // Once the effect has gone (1 s) the recording is cleared: watch again first.
    EXPECT_EQ(level.code, c.digits);
    game.advance(0.35f);
    EXPECT_TRUE(wrong().empty());
    EXPECT_EQ(level.code, "");
    EXPECT_FALSE(level.startCounting);
    EXPECT_EQ(level.buttonPressCount, 0);
    // The right code, but the recording was closed by the reset, so it must not win.
    press("30221");
    game.advance(1.5f);
    EXPECT_TRUE(correct().empty());
  }
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

// TwoRedsSwapped and Reversed use the right five digits in another order, so a check that merely
// counted colours would fail here.
INSTANTIATE_TEST_SUITE_P(
    Codes, Level230Codes,
    ::testing::Values(CodeCase{"Repeated", true, "30221", Outcome::Win},
                      CodeCase{"NotWatched", false, "30221", Outcome::Nothing},
                      CodeCase{"TwoRedsSwapped", true, "30212", Outcome::Wrong},
                      CodeCase{"Reversed", true, "12203", Outcome::Wrong},
                      CodeCase{"FourOnly", true, "3022", Outcome::Nothing}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level230Test, WatchingFlashesTheFiveColoursWhileThePadsRest) {
  open("SmithJoe330");
  tap(L + "Watch");
  for (const char* pad : kPads) EXPECT_FALSE(component<ButtonExtended>(L + pad).interactable) << pad;
  // Each flash lasts 0.6 s: yellow at 0, blue at 0.9, red at 1.8 and 2.7, green at 3.6.
  struct Seen {
    float at;
    const char* pad;
  };
  const Seen flashes[] = {{0.3f, "Yellow"}, {1.2f, "Blue"}, {2.1f, "Red"}, {3.0f, "Red"}, {3.9f, "Green"}};
  // Each advance is worked out from this start, so rounding to whole frames does not add up over
  // the five flashes.
  double start = game.ctx().time().time;
  for (const Seen& s : flashes) {
    game.advance(static_cast<float>(start + s.at - game.ctx().time().time));
    // Each sample falls 0.3 s into a flash of 0.6 s, and exactly one pad may be lit. The two reds
    // are separate flashes, from 1.8 to 2.4 s and from 2.7 to 3.3 s.
    for (const char* pad : kPads) EXPECT_EQ(lit(pad), std::string(pad) == s.pad) << pad << " at " << s.at;
  }
  game.advance(static_cast<float>(start + 4.1 - game.ctx().time().time));
  // Still inside the green flash, so the pads must not be free yet.
  EXPECT_FALSE(component<ButtonExtended>(L + "Red").interactable);
  game.advance(0.2f);
  for (const char* pad : kPads) {
    EXPECT_TRUE(component<ButtonExtended>(L + pad).interactable) << pad;
    EXPECT_FALSE(lit(pad)) << pad;
  }
  // A pad pressed flashes with its own sound.
  auto blue = sound("blue", 0.3);
  // The outer list follows the same digit order as kPads. One name per pad leaves no doubt which
  // clip plays.
  component<Level230>("Canvas/Level").sesler = {{"blue"}, {"green"}, {"red"}, {"yellow"}};
  tap(L + "Blue");
  EXPECT_TRUE(lit("Blue"));
  EXPECT_EQ(playing(blue), 1);
}

TEST_F(Level230Test, AnotherPressAfterTheRightCodeShowsTheWrongEffectYetTheLevelPasses) {
  open("SmithJoe330");
  watch();
  // The fifth digit completes the code and the sixth, 3, spoils it. Both verdicts then run: the
  // wrong effect is there by 0.4 s, and the win already earned still follows by 1.1 s.
  press("302213");
  game.advance(0.4f);
  EXPECT_EQ(wrong().size(), 1u);
  game.advance(0.7f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level230Test, WatchingAgainWhileRecordingKeepsTheDigits) {
  open("SmithJoe330");
  watch();
  press("30");
  // The second showing locks the pads again for its whole length but must not clear "30", so the
  // three digits below complete "30221".
  watch();
  press("221");
  EXPECT_EQ(component<Level230>("Canvas/Level").code, "30221");
  game.advance(1.1f);
  EXPECT_EQ(correct().size(), 1u);
}

}  // namespace level230_test
