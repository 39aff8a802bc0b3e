// Level227 through its scene: count the twelve teeth with the counter; a
// tapped tooth falls out and still counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "levels/main/2xx/level227.h"
#include "levels/drag_fixture.h"

namespace level227_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// Indices start at 0, so the twelve teeth run from Tooth0 to Tooth11.
std::string Tooth(int i) { return L + "Mouth/Tooth" + std::to_string(i); }

class Level227Test : public DragTest {
 protected:
  void count(int n) {
    for (int i = 0; i < n; ++i) tap(L + "Plus");
  }
  std::string shown() { return component<engine::Label>(L + "InputField").text(); }
};

// The test applies a row in a fixed order: knockedOut teeth first, then every plus, then every
// minus, then one Submit.
struct CountCase {
  const char* name;
  int plus;
  int minus;
  std::vector<int> knockedOut;
  bool wins;
};

class Level227Counts : public Level227Test, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Level227Counts, TwelveWinsAtTheCounter) {
  const CountCase& c = GetParam();
  open("SmithJoe327");
  for (int t : c.knockedOut) tap(Tooth(t));
  count(c.plus);
  for (int i = 0; i < c.minus; ++i) tap(L + "Minus");
  // Clamping once at the end is enough only because all pluses come before the minuses: 14 and 2
  // give 12, 0 and 2 give 0. A row mixing the two would need the clamp after each press.
  int expected = std::max(0, c.plus - c.minus);
  EXPECT_EQ(shown(), std::to_string(expected));
  tap(L + "Submit");
  game.frames(1);
  // Only the right answer locks Submit; after a wrong one the player can try again.
  EXPECT_EQ(component<ButtonExtended>(L + "Submit").interactable, !c.wins);
  if (!c.wins) {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(L + "InputField"), object("Canvas/Level"));
    // A wrong answer must leave the count as it was, not reset it.
    EXPECT_EQ(component<Level227>("Canvas/Level").currentCount(), expected);
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  EXPECT_TRUE(wrong().empty());
  // The win effect is delayed: still absent here, present 0.15 s later. The two checks bracket the
  // delay, so changing it in the level breaks one of them.
  game.advance(0.2f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "InputField"), object("Canvas/Level"));
  // Submit is locked by now, so this tap must not add a second effect or a second pass.
  tap(L + "Submit");
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Level227Counts,
    ::testing::Values(CountCase{"Twelve", 12, 0, {}, true}, CountCase{"ElevenIsWrong", 11, 0, {}, false},
                      CountCase{"ThirteenIsWrong", 13, 0, {}, false}, CountCase{"UpAndDownToTwelve", 14, 2, {}, true},
                      CountCase{"KnockedOutTeethStillCount", 12, 0, {0, 5, 11}, true},
                      CountCase{"OnlyTheTeethLeft", 9, 0, {0, 5, 11}, false},
                      CountCase{"MinusAtZeroStaysZero", 0, 2, {}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level227Test, ATappedToothFallsFadesAndGoesAfterASecondWithItsSound) {
  open("SmithJoe327");
  auto fall = sound("tooth_fall", 0.3);
  component<Level227>("Canvas/Level").teethFallSound = {"tooth_fall"};
  // The tooth is gone from the level by the end of the test, so this reference may be used only
  // before the last advance.
  engine::GameObject& tooth = object(Tooth(3));
  float y0 = tooth.transform().position().y;
  tap(Tooth(3));
  EXPECT_EQ(playing(fall), 1);
  game.advance(0.75f);
  EXPECT_NEAR(tooth.transform().position().y, y0 - 200, 0.5f);
  EXPECT_NEAR(tooth.getComponent<engine::Image>()->color().a, 0, 0.01f);
  game.advance(0.3f);
  EXPECT_EQ(object("Canvas/Level").find("Mouth/Tooth3"), nullptr);
  EXPECT_NE(object("Canvas/Level").find("Mouth/Tooth4"), nullptr);
}

TEST_F(Level227Test, AToothTappedAgainWhileFallingFallsAfreshFromWhereItIs) {
  open("SmithJoe327");
  // At 0.1 s the clip is over before the second tap, so a count of 1 after that tap can only be
  // the new sound.
  auto fall = sound("tooth_fall", 0.1);
  component<Level227>("Canvas/Level").teethFallSound = {"tooth_fall"};
  engine::GameObject& tooth = object(Tooth(7));
  float y0 = tooth.transform().position().y;
  tap(Tooth(7));
  game.advance(0.35f);
  EXPECT_EQ(playing(fall), 0);
  float mid = tooth.transform().position().y;
  EXPECT_LT(mid, y0);
  tap(Tooth(7));
  EXPECT_EQ(playing(fall), 1);
  game.advance(0.45f);
  // The second fall runs 200 down from mid and has not ended yet.
  float y = tooth.transform().position().y;
  // By now, 0.8 s after the first tap, the first fall would have reached y0 - 200. Being still
  // above that shows the second tap replaced it instead of being ignored.
  EXPECT_LT(y, mid);
  EXPECT_GT(y, mid - 200);
  EXPECT_GT(y, y0 - 200);
  // Still gone a second after the first tap.
  game.advance(0.25f);
  // 0.35 + 0.45 + 0.25 makes 1.05 s since the first tap but only 0.7 s since the second, so the
  // second tap does not postpone the removal.
  EXPECT_EQ(object("Canvas/Level").find("Mouth/Tooth7"), nullptr);
}

TEST_F(Level227Test, EveryCounterButtonClicksMinusAtZeroToo) {
  open("SmithJoe327");
  auto click = sound("click", 0.05);
  AudioManager::instance()->sounds[SoundType::buttonClick] = click;
  EXPECT_EQ(shown(), "0");
  for (const char* b : {"Minus", "Plus", "Submit"}) {
    tap(L + b);
    EXPECT_EQ(playing(click), 1) << b;
    // Lets the 0.05 s click run out, so that each count of 1 belongs to the button just tapped.
    game.advance(0.1f);
  }
  EXPECT_EQ(shown(), "1");
}

}  // namespace level227_test
