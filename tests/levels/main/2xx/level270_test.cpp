// Level270 through its scene: the button counts only once its stand has
// been pulled up to a height of 500; lower, a press drags the stand.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "levels/main/2xx/level270.h"
#include "levels/drag_fixture.h"

namespace level270_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Stand = L + "Stand";
const std::string Button = L + "Stand/Button";

struct LiftCase {
  const char* name;
  float toY;  // the stand's anchored height before the tap; below its start: not lifted
  bool wins;
};

class Level270Lifts : public DragTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(Level270Lifts, TheTapCountsFromAHeightOf500) {
  const LiftCase& c = GetParam();
  open("CaptainMary370");
  auto& stand = component<DraggableItem>(Stand);
  float startY = anchored(Stand).y;
  if (c.toY > startY) {
    // Held on the button and pulled up, the stand follows, and stays
    // dragged after the finger lifts.
    lastPoint_ = at(Button);
    press(Button);
    moveTo(at(Button) + engine::Vec2{0, c.toY - startY});
    release();
    EXPECT_NEAR(anchored(Stand).y, c.toY, 2);
    EXPECT_TRUE(stand.dragging);
  }
  tap(Button);
  game.frames(1);
  EXPECT_TRUE(wrong().empty());
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  EXPECT_EQ(component<ButtonExtended>(Button).interactable, !c.wins);
  EXPECT_EQ(stand.enabled(), !c.wins);
  if (!c.wins) {
    // The press only lifted the stand.
    EXPECT_TRUE(stand.dragging);
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object(Button), object("Canvas/Level"));
  // Switched off, the stand stays where it won and the button is done.
  engine::Vec2 wonAt = anchored(Stand);
  tap(Button);
  game.input().touchDown(0, engine::Vec2{100, 1800});
  game.frames(3);
  game.input().touchUp(0);
  game.frames(1);
  EXPECT_NEAR(anchored(Stand).y, wonAt.y, 0.01f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Lifts, Level270Lifts,
                         ::testing::Values(LiftCase{"NotLifted", -10000, false}, LiftCase{"Halfway", 200, false},
                                           LiftCase{"JustBelow", 490, false}, LiftCase{"AtTheHeight", 505, true},
                                           LiftCase{"Higher", 560, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level270_test
