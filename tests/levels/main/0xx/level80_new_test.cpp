// Level80_new through its scene: sticks go on a touch or a swipe, the
// answer figure wins, and reaching the limit without it puts them all
// back. Spanish and Italian have their own figure and limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "core/localization/strings.h"
#include "levels/main/0xx/level80_new.h"
#include "levels/drag_fixture.h"

namespace level80_new_test {

using level_test::DragTest;

const std::string L = "Canvas/Level";
std::string stick(int i) { return L + "/Sticks/Stick" + std::to_string(i); }

// Sticks 1, 2, 4, 9, 10, 11 leave 24; in Spanish 0, 3, 5, 6, 7 leave 414.
const std::vector<int> kEnglish = {1, 2, 4, 9, 10, 11};
const std::vector<int> kSpanish = {0, 3, 5, 6, 7};

struct Play {
  const char* name;
  engine::SystemLanguage language;
  std::vector<int> removed;
  bool wins;  // else the last removal resets
};

class Level80NewTest : public DragTest, public ::testing::WithParamInterface<Play> {
 protected:
  Level80NewTest() : DragTest(GetParam().language) {}
  void SetUp() override { open("Joe480"); }
  Level80_new& level() { return component<Level80_new>(L); }
  int shown() {
    int n = 0;
    for (int i = 0; i < 15; ++i) n += object(stick(i)).activeSelf();
    return n;
  }
};

TEST_P(Level80NewTest, TheLastRemovalWinsOrResets) {
  const Play& p = GetParam();
  auto snap = sound("delete", 0.3);
  level().deleteSound = {"delete"};
  for (std::size_t k = 0; k + 1 < p.removed.size(); ++k) {
    tap(stick(p.removed[k]));
    game.frames(1);
    EXPECT_FALSE(object(stick(p.removed[k])).activeSelf());
  }
  EXPECT_EQ(level().count, static_cast<int>(p.removed.size()) - 1);
  EXPECT_GE(playing(snap), 1);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());

  tap(stick(p.removed.back()));
  game.frames(1);
  if (p.wins) {
    ASSERT_EQ(correct().size(), 1u);
    EXPECT_EQ(correct()[0]->gameObject().parent(), &object(L));
    EXPECT_TRUE(wrong().empty());
    EXPECT_EQ(shown(), 15 - static_cast<int>(p.removed.size()));
    // Won: the sticks left no longer listen.
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(component<ButtonExtended>(stick(i)).interactable);
    for (int i : {8, 12, 13, 14}) tap(stick(i));
    EXPECT_EQ(shown(), 15 - static_cast<int>(p.removed.size()));
    EXPECT_EQ(correct().size(), 1u);
    expectPassesOnce();
  } else {
    ASSERT_EQ(wrong().size(), 1u);
    EXPECT_EQ(wrong()[0]->gameObject().parent(), &object(L));
    EXPECT_EQ(shown(), 15);
    EXPECT_EQ(level().count, 0);
    EXPECT_TRUE(correct().empty());
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    // The figure plays again from the start.
    tap(stick(p.removed[0]));
    EXPECT_EQ(level().count, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Removals, Level80NewTest,
    ::testing::Values(Play{"EnglishInOrder", engine::SystemLanguage::English, kEnglish, true},
                      Play{"EnglishAnyOrder", engine::SystemLanguage::English, {11, 4, 9, 1, 10, 2}, true},
                      Play{"TurkishAnswer", engine::SystemLanguage::Turkish, kEnglish, true},
                      Play{"EnglishFiveRightOneWrong", engine::SystemLanguage::English, {1, 2, 4, 9, 10, 0}, false},
                      Play{"EnglishSpanishFigureThenOneMore", engine::SystemLanguage::English, {0, 3, 5, 6, 7, 1},
                           false},
                      Play{"SpanishAnswer", engine::SystemLanguage::Spanish, kSpanish, true},
                      Play{"ItalianAnswer", engine::SystemLanguage::Italian, {7, 0, 6, 3, 5}, true},
                      // The fifth removal already resets: no sixth ever comes.
                      Play{"SpanishEnglishFigure", engine::SystemLanguage::Spanish, {1, 2, 4, 9, 10}, false},
                      Play{"SpanishFourRightOneWrong", engine::SystemLanguage::Spanish, {0, 3, 5, 6, 14}, false}),
    [](const auto& i) { return std::string(i.param.name); });

class Level80NewSwipe : public DragTest {
 protected:
  void SetUp() override { open("Joe480"); }
};

// One swipe down the last 4's right side takes both of its sticks.
TEST_F(Level80NewSwipe, ASwipeRemovesEveryStickItCrosses) {
  engine::Vec2 top = at(stick(10)), bottom = at(stick(11));
  lastPoint_ = top + (top - bottom) * 0.5f;
  game.input().touchDown(0, lastPoint_);
  game.frames(1);
  moveTo(bottom + (bottom - top) * 0.5f, 0.5f);
  release();
  EXPECT_FALSE(object(stick(10)).activeSelf());
  EXPECT_FALSE(object(stick(11)).activeSelf());
  EXPECT_EQ(component<Level80_new>(L).count, 2);
  int shown = 0;
  for (int i = 0; i < 15; ++i) shown += object(stick(i)).activeSelf();
  EXPECT_EQ(shown, 13);
}

}  // namespace level80_new_test
