// Level241 through its scene: count the nine ducks; a press on a counter
// button drags the whole panel, four ducks hiding under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "engine/text/label.h"
#include "levels/main/2xx/level241.h"
#include "levels/drag_fixture.h"

namespace level241_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string P = L + "Panel/";

class Level241Test : public DragTest {
 protected:
  std::string shown() { return component<engine::Label>(P + "InputField").text(); }
};

struct SubmitCase {
  const char* name;
  int plus;
  int minus;
  bool wins;
};

class Level241Counts : public Level241Test, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(Level241Counts, NineWinsAtOnce) {
  const SubmitCase& c = GetParam();
  open("SmithJoe341");
  for (int i = 0; i < c.plus; ++i) tap(P + "Plus");
  for (int i = 0; i < c.minus; ++i) tap(P + "Minus");
  int expected = std::max(0, c.plus - c.minus);
  EXPECT_EQ(shown(), std::to_string(expected));
  tap(P + "Submit");
  game.frames(1);
  EXPECT_EQ(component<ButtonExtended>(P + "Submit").interactable, !c.wins);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  ASSERT_EQ(wrong().size(), c.wins ? 0u : 1u);
  AutoDestroySelf* shownEffect = c.wins ? correct()[0] : wrong()[0];
  expectAt(shownEffect->gameObject(), object(P + "InputField"), object("Canvas/Level"));
  EXPECT_EQ(component<Level241>("Canvas/Level").currentCount(), expected);
  if (!c.wins) {
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  // After the win plus still counts and drags; submit is done.
  engine::Vec2 before = anchored(L + "Panel");
  drag(P + "Plus", at(P + "Plus") + engine::Vec2{0, 200});
  EXPECT_EQ(shown(), "10");
  EXPECT_NEAR(anchored(L + "Panel").y, before.y + 200, 1);
  tap(P + "Submit");
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Counts, Level241Counts,
                         ::testing::Values(SubmitCase{"Nine", 9, 0, true}, SubmitCase{"FiveSeen", 5, 0, false},
                                           SubmitCase{"Ten", 10, 0, false}, SubmitCase{"ElevenLessTwo", 11, 2, true},
                                           SubmitCase{"MinusAtZero", 0, 1, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level241Test, AButtonPressDragsThePanelAndItsReleaseLeavesItThere) {
  open("SmithJoe341");
  EXPECT_EQ(shown(), "0");
  int ended = 0;
  component<DraggableItem>(L + "Panel").DragEndedEvent.addListener([&ended] { ++ended; });
  engine::Vec2 start = anchored(L + "Panel");
  // A tap without moving counts and leaves the panel in place.
  tap(P + "Plus");
  EXPECT_EQ(shown(), "1");
  EXPECT_NEAR(anchored(L + "Panel").x, start.x, 0.01f);
  EXPECT_NEAR(anchored(L + "Panel").y, start.y, 0.01f);
  // Held and moved, the panel follows; the count changes at the release.
  press(P + "Minus");
  lastPoint_ = at(P + "Minus");
  moveTo(lastPoint_ + engine::Vec2{-400, 0});
  EXPECT_EQ(shown(), "1");
  EXPECT_NEAR(anchored(L + "Panel").x, start.x - 400, 1);
  release();
  EXPECT_EQ(shown(), "0");
  EXPECT_FALSE(component<DraggableItem>(L + "Panel").dragging);
  // Moving the finger on does not move the panel any more.
  game.input().touchDown(0, engine::Vec2{900, 300});
  game.frames(1);
  game.input().touchMove(0, engine::Vec2{950, 350});
  game.frames(2);
  game.input().touchUp(0);
  game.frames(1);
  EXPECT_NEAR(anchored(L + "Panel").x, start.x - 400, 1);
  EXPECT_EQ(ended, 0);
}

}  // namespace level241_test
