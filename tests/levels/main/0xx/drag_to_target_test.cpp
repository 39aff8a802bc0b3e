// The drag-to-target levels through their scenes: what touching each
// target does, the face parts' snapping, the OK that is replaced and the
// cookie's bounds.
#include <gtest/gtest.h>

#include "core/components/draggable_item.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/main/0xx/level10.h"
#include "levels/main/0xx/level8.h"

namespace drag_to_target_test {

using level_test::DragTest;

// The tests press, move and release a simulated finger over the objects of a scene, then check
// positions, flags and effects. Where a result must come during the drag, a test uses press,
// moveTo and release separately and checks before letting go; where only the drop matters, it uses
// drag. lastPoint_ is set to the object's place before such a press, because later moves start
// from it or reuse its height. Pass and effect counts are checked again after a further wait to
// catch repeats.
const std::string L = "Canvas/Level/";

// --- Level2 ------------------------------------------------------------------

TEST_F(DragTest, Level2AnyTargetBurnsOnlyTheQuestionsWordPassesThreeSecondsLater) {
  open("Tom102");
  EXPECT_FALSE(object(L + "Candle/Fire1").activeSelf());
  drag(L + "Mesale", L + "Candle");
  EXPECT_EQ(game.ctx().find(L + "Hand"), nullptr);  // the first drag takes the torch from the hand
  EXPECT_TRUE(object(L + "Candle/Fire1").activeSelf());
  EXPECT_FALSE(object(L + "Wood/Fire1").activeSelf());
  // Longer than the three seconds a right target needs, so a pass set off by the candle would have
  // shown by now.
  game.advance(4);
  EXPECT_EQ(passes(), 0);

  // The right target, and the torch dragged on to another.
  lastPoint_ = at(L + "Mesale");
  press(L + "Mesale");
  moveTo(at(L + "Question"));
  double touched = game.ctx().time().time;
  EXPECT_TRUE(object(L + "Question/Fire1").activeSelf());
  // The torch spends the next second going to the wood, inside the three-second wait. Leaving the
  // right target must neither cancel the pass nor restart it.
  moveTo(at(L + "Wood"), 1.0f);
  EXPECT_TRUE(object(L + "Wood/Fire1").activeSelf());
  EXPECT_EQ(passes(), 0);
  EXPECT_GT(runUntilPassed(), 0);
  // Measured from the touch on the question, not from the later touch on the wood, which would put
  // the pass about a second later.
  EXPECT_NEAR(game.ctx().time().time - touched, 3.0, 0.2);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

// --- Level8 ------------------------------------------------------------------

TEST_F(DragTest, Level8APartSnapsWhileDraggedAndRestsInItsSlotWhenDropped) {
  open("Tom108");
  auto& level = component<Level8>("Canvas/Level");
  lastPoint_ = at(L + "Kulak");
  press(L + "Kulak");
  moveTo(at(L + "KulakPos"));
  EXPECT_TRUE(level.kulakSnapped);  // during the drag, not only on drop
  engine::Vec3 slot = object(L + "KulakPos").transform().position();
  // While the finger holds the part, it is the child picture that jumps to the slot; the item
  // itself moves there only on release.
  EXPECT_NEAR(object(L + "Kulak/Picture").transform().position().x, slot.x, 0.5f);
  // Dropped a little off the slot's centre, the item rests in it.
  moveTo(at(L + "KulakPos") + engine::Vec2{20, 15}, 0.1f);
  release();
  EXPECT_NEAR(object(L + "Kulak").transform().position().x, slot.x, 0.5f);
  EXPECT_NEAR(object(L + "Kulak").transform().position().y, slot.y, 0.5f);
  // Once the item rests in the slot, the picture's own offset must return to zero, or the snap
  // would be applied twice.
  EXPECT_NEAR(object(L + "Kulak/Picture").transform().anchoredPosition().x, 0, 0.01f);

  // Dragged out again, the flag clears.
  drag(L + "Kulak", engine::Vec2{540, 400});
  EXPECT_FALSE(level.kulakSnapped);
  EXPECT_NEAR(object(L + "Kulak/Picture").transform().anchoredPosition().y, 0, 0.01f);
  game.advance(1);
  EXPECT_TRUE(correct().empty());
}

TEST_F(DragTest, Level8APartInAnotherPartsSlotIsNotSnapped) {
  open("Tom108");
  auto& level = component<Level8>("Canvas/Level");
  // Each part lands on a slot that exists but belongs to another part, so a check for just any
  // slot would set a flag here.
  drag(L + "Burun", L + "KulakPos");
  drag(L + "Goz", L + "BurunPos");
  EXPECT_FALSE(level.kulakSnapped || level.burunSnapped || level.gozSnapped);
}

TEST_F(DragTest, Level8WinsHalfASecondAfterTheLastPartOnce) {
  open("Tom108");
  drag(L + "Kulak", L + "KulakPos");
  drag(L + "Burun", L + "BurunPos");
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  drag(L + "Goz", L + "GozPos");
  // The eye snapped during its drag, about 0.3 s ago at most.
  game.advance(0.1);
  EXPECT_TRUE(correct().empty());
  // The eye snapped at most 0.3 s before the drag ended, so the first check falls no later than
  // 0.4 s after the snap and this one at least 0.6 s after it, on either side of the half second.
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(component<DraggableItem>(L + "Kulak").enabled());
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

// --- Level10 -----------------------------------------------------------------

TEST_F(DragTest, Level10AnOkDraggedRightIsReplacedAtTheStartAndNeverWins) {
  open("Tom110");
  engine::Vec2 start = anchored(L + "Ok");
  // Kept only to compare addresses; the object is replaced below, so this pointer must not be
  // followed afterwards.
  engine::GameObject* first = &object(L + "Ok");
  lastPoint_ = at(L + "Ok");
  press(L + "Ok");
  moveTo(engine::Vec2{1060, lastPoint_.y});
  // The drag ended with the replacement: the finger holds nothing now.
  auto& level = component<Level10>("Canvas/Level");
  ASSERT_TRUE(level.ok);
  EXPECT_NE(level.ok.get(), first);
  EXPECT_NEAR(level.ok->transform().anchoredPosition().x, start.x, 0.5f);
  // The finger goes on to the left, the winning direction, while still down. The replacement must
  // not follow it, or this drag would win.
  moveTo(engine::Vec2{100, lastPoint_.y});
  release();
  EXPECT_NEAR(level.ok->transform().anchoredPosition().x, start.x, 0.5f);
  // The path finds the replacement, which therefore carries the same name as the first one.
  EXPECT_FALSE(component<DraggableItem>(L + "Ok").dragging);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(DragTest, Level10AnOkPastTheLeftEdgeWinsDuringTheDrag) {
  open("Tom110");
  lastPoint_ = at(L + "Ok");
  press(L + "Ok");
  moveTo(engine::Vec2{60, lastPoint_.y});
  // The effect is there before the release; moving further left and letting go must not add
  // another.
  EXPECT_EQ(correct().size(), 1u);
  moveTo(engine::Vec2{30, lastPoint_.y}, 0.1f);
  release();
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_GT(runUntilPassed(), 0);
}

// --- Level11_Cookie ----------------------------------------------------------

struct BoundCase {
  const char* name;
  // The target is a screen point and the expected place an anchored one: a finger at x 1075 leaves
  // the cookie at 400, and one at 5 leaves it at -400.
  engine::Vec2 to;  // screen pixels
  engine::Vec2 expected;  // anchored
};

class CookieBounds : public DragTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(CookieBounds, StaysInsideWhateverTheFingerDoes) {
  open("Tom111");
  drag(L + "Cookie", GetParam().to);
  engine::Vec2 a = anchored(L + "Cookie");
  EXPECT_NEAR(a.x, GetParam().expected.x, 0.5f);
  EXPECT_NEAR(a.y, GetParam().expected.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Edges, CookieBounds,
                         ::testing::Values(BoundCase{"FarRight", {1075, 960}, {400, 0}},
                                           BoundCase{"FarLeft", {5, 960}, {-400, 0}},
                                           BoundCase{"Below", {540, 100}, {0, -40}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level11TheWireSendsTheCookieBackAndLetsGo) {
  open("Tom111");
  engine::Vec3 start = object(L + "Cookie").transform().position();
  lastPoint_ = at(L + "Cookie");
  press(L + "Cookie");
  moveTo(at(L + "Wire"));
  // Only the height is compared, with the finger still resting on the wire: the cookie is back at
  // its start although nothing was released.
  EXPECT_NEAR(object(L + "Cookie").transform().position().y, start.y, 0.5f);
  EXPECT_FALSE(component<DraggableItem>(L + "Cookie").dragging);
  // The finger moves on to the goal without the cookie, so reaching Home this way must not win.
  moveTo(at(L + "Home"));
  release();
  EXPECT_NEAR(object(L + "Cookie").transform().position().y, start.y, 0.5f);
  EXPECT_TRUE(correct().empty());
}

// --- Level12_BlueBall --------------------------------------------------------

TEST_F(DragTest, Level12BlueOnYellowTurnsGreenAndWinsOnce) {
  open("Tom112");
  drag(L + "BlueBall", L + "YellowBall");
  // The yellow ball is looked up on the next frame, after its removal has taken effect.
  game.frames(1);
  EXPECT_EQ(game.ctx().find(L + "YellowBall"), nullptr);
  EXPECT_EQ(component<engine::Image>(L + "BlueBall").sprite(), "green_ball");
  EXPECT_FALSE(component<DraggableItem>(L + "BlueBall").enabled());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "BlueBall"), object("Canvas/Level"));
  game.advance(3.5);
  EXPECT_EQ(passes(), 1);
}

}  // namespace drag_to_target_test
