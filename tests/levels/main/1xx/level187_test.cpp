// Level187 through its scene: every numbered answer only shows a wrong mark;
// the question itself dropped into the box is the answer.
#include <gtest/gtest.h>

#include <string>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/1xx/level187.h"
#include "levels/drag_fixture.h"

namespace level187_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Question = "Canvas/Level/Question";
const std::string Box = "Canvas/Level/Box";
const std::string Jason = "Canvas/Level/Box/Jason";
const std::string Answers[] = {"Canvas/Level/Answer1", "Canvas/Level/Answer2", "Canvas/Level/Answer3",
                               "Canvas/Level/Answer4"};

// The Level187 component sits on the question object, not on the level root, so level() looks it
// up there; jason() is the label inside the box.
class Level187Test : public DragTest {
 protected:
  void SetUp() override { open("Prison287"); }
  Level187& level() { return component<Level187>(Question); }
  engine::Label& jason() { return component<engine::Label>(Jason); }
};

TEST_F(Level187Test, EveryAnswerShowsAWrongMarkAndTheLevelGoesOn) {
  // The second round shows that the answers work again after the first round's marks have gone.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& answer : Answers) {
      // Marks are not cleared between taps, so the count grows from 0 to 4 within a round and each
      // tap is measured against the count just before it.
      const std::size_t before = wrong().size();
      tap(answer);
      game.frames(1);
      // This has to be an ASSERT: with no mark, back() on the next line would read an empty list.
      ASSERT_EQ(wrong().size(), before + 1) << answer;
      expectAt(wrong().back()->gameObject(), object(answer), object(Question));
      EXPECT_TRUE(interactable(answer));
    }
    game.advance(4);  // the marks go; the answers can be pressed again
    EXPECT_TRUE(wrong().empty());
  }
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(component<engine::Label>(Question).enabled());
  EXPECT_EQ(jason().text(), "");
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level187Test, TheQuestionDroppedInTheBoxWinsOnce) {
  // The slide is watched for over turning true, so the label, box text and buttons below are
  // checked before the delayed win shows.
  ASSERT_TRUE(slideUntil(Question, Box, [&] { return level().over; }));
  EXPECT_FALSE(component<engine::Label>(Question).enabled());
  EXPECT_EQ(jason().text(), Strings::cur().at("custom5_187"));
  for (const std::string& answer : Answers) EXPECT_FALSE(interactable(answer)) << answer;
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());  // the win waits 1 s
  // 0.9 + 0.15 = 1.05 s, just past the delay.
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Out of the box and in again, and the answers: nothing more.
  drag(Question, at(Question) + engine::Vec2{0, 500});
  drag(Question, Box);
  for (const std::string& answer : Answers) tap(answer);
  // Longer than the 1 s delay, so a second win started by the drags or taps above would have shown
  // by now.
  game.advance(1.5);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Level187Test, DroppedAnywhereElseTheQuestionJustStays) {
  // 120 units below the fourth answer, a drop point outside the box.
  const engine::Vec2 away = at(Answers[3]) + engine::Vec2{0, -120};
  drag(Question, away);
  game.advance(1.5);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(component<engine::Label>(Question).enabled());
}

}  // namespace level187_test
