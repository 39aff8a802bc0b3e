#include "core/components/draggable_item.h"

#include <gtest/gtest.h>

#include "core/components/draggable_item_resetter.h"
#include "core/components/interaction_test_support.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace core_test {
namespace {

using engine::Vec2;
using DragType = DraggableItem::DragType;

class DraggableItemTest : public ComponentTest {
 protected:
  int started = 0;
  int ended = 0;

  DraggableItem& item(engine::GameObject& g) {
    auto& d = g.addComponent<DraggableItem>();
    d.DragStartedEvent.addListener([this] { ++started; });
    d.DragEndedEvent.addListener([this] { ++ended; });
    return d;
  }
  // Its own constraint rectangle: 400 x 400 around (540, 960), taking no presses.
  void constrainAroundTheCentre(DraggableItem& d) {
    d.constrainPosition = true;
    engine::GameObject& area = picture("Area", {540, 960}, {400, 400});
    if (auto* image = area.getComponent<engine::Image>()) image->setRaycastTarget(false);
    d.constaintsRect = area;
  }
};

// Item at (540, 960), pressed 60 px right of and 40 px above its centre,
// dragged to (900, 500).
struct DragCase {
  const char* name;
  DragType type;
  bool constrain;  // to a 400 x 400 area around (540, 960)
  bool reset;
  Vec2 dropped;  // where the item is when the finger lifts
  Vec2 settled;  // 2 s later
};

class DragCases : public DraggableItemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragCases, FollowsTheFingerKeepingTheGrabOffset) {
  const DragCase& c = GetParam();
  engine::GameObject& g = picture("Piece", {540, 960});
  g.transform().setPosition({540, 960, 7});  // a depth the drag flattens
  DraggableItem& d = item(g);
  d.dragType = c.type;
  d.autoResetPosOnRelease = c.reset;
  if (c.constrain) constrainAroundTheCentre(d);
  frame();
  EXPECT_EQ(d.startPos, (Vec2{540, 960}));

  input.touchDown(0, Vec2{600, 1000});
  frame();
  EXPECT_TRUE(d.dragging);
  expectNear(d.offset, {-60, -40});
  input.touchMove(0, Vec2{780, 700});
  frame();
  input.touchMove(0, Vec2{960, 540});
  frame();
  expectNear(at(g), c.dropped);
  EXPECT_EQ(g.transform().position().z, 0.0f);
  EXPECT_EQ(ended, 0);
  input.touchUp(0);
  frame();
  EXPECT_FALSE(d.dragging);
  input.advance(2);
  expectNear(at(g), c.settled);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragCases,
    ::testing::Values(DragCase{"Both", DragType::Both, false, false, {900, 500}, {900, 500}},
                      DragCase{"HorizontalKeepsY", DragType::Horizontal, false, false, {900, 960}, {900, 960}},
                      DragCase{"VerticalKeepsX", DragType::Vertical, false, false, {540, 500}, {540, 500}},
                      DragCase{"ClampedToTheArea", DragType::Both, true, false, {740, 760}, {740, 760}},
                      DragCase{"ResetOnRelease", DragType::Both, false, true, {900, 500}, {540, 960}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DraggableItemTest, AForcedDropWithoutPointerDataIsAFullRelease) {
  engine::GameObject& g = picture("Piece", {540, 960});
  DraggableItem& d = item(g);
  d.autoResetPosOnRelease = true;
  d.autoResetDur = 0.5f;
  d.autoResetSound = std::make_shared<engine::AudioClip>("whoosh", "", 100.0);
  audio();
  frame();
  input.touchDown(0, Vec2{540, 960});
  frame();
  input.touchMove(0, Vec2{800, 700});
  frame();
  expectNear(at(g), {800, 700});
  d.HandlePointerUp(nullptr);
  EXPECT_FALSE(d.dragging);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(playing(d.autoResetSound), 1);
  input.advance(1);
  expectNear(at(g), {540, 960});  // the finger is still down but the item went home
  input.touchUp(0);
  frame();
  EXPECT_EQ(ended, 2) << "the finger's own release still reaches the item, as every release does";
}

TEST_F(DraggableItemTest, DisableRaisesTheEndEventOnceAndStartsNoReset) {
  engine::GameObject& g = picture("Piece", {540, 960});
  DraggableItem& d = item(g);
  d.autoResetPosOnRelease = true;
  d.autoResetSound = std::make_shared<engine::AudioClip>("whoosh", "", 100.0);
  audio();
  frame();
  d.Disable();  // nothing held
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(playing(d.autoResetSound), 0);
  EXPECT_FALSE(d.enabled());
  EXPECT_EQ(tweens.activeCount(), 0u);

  input.tap(Vec2{540, 960});
  EXPECT_EQ(started, 0) << "a switched-off item takes no press";

  d.Enable();
  input.touchDown(0, Vec2{540, 960});
  frame();
  input.touchMove(0, Vec2{700, 960});
  frame();
  expectNear(at(g), {700, 960});
  d.Disable();  // frozen where it is
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(d.dragging);
  input.touchMove(0, Vec2{100, 100});
  input.advance(1.5f);
  expectNear(at(g), {700, 960});
}

// Switched off directly, the drag survives: both ways the finger can go.
struct SwitchCase {
  const char* name;
  bool liftWhileOff;
  bool dragging;  // after switching on again
  Vec2 at;        // a frame after switching on, the finger having moved to (300, 300)
};
class SwitchOffCases : public DraggableItemTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchOffCases, ADragSurvivesTheItemBeingSwitchedOff) {
  const SwitchCase& c = GetParam();
  engine::GameObject& g = picture("Piece", {540, 960});
  DraggableItem& d = item(g);
  d.autoResetPosOnRelease = true;
  frame();
  input.touchDown(0, Vec2{540, 960});
  frame();
  input.touchMove(0, Vec2{600, 900});
  frame();
  d.setEnabled(false);
  EXPECT_TRUE(d.dragging);
  input.touchMove(0, Vec2{800, 800});
  frame();
  expectNear(at(g), {600, 900});  // frozen
  if (c.liftWhileOff) {
    input.touchUp(0);
    frame();
  }
  d.setEnabled(true);
  EXPECT_EQ(d.dragging, c.dragging);
  if (c.liftWhileOff) {
    input.touchDown(1, Vec2{300, 300});  // another finger somewhere else
  } else {
    input.touchMove(0, Vec2{300, 300});
  }
  frame();
  expectNear(at(g), c.at);
  EXPECT_EQ(ended, 0) << "no end event either way";
  EXPECT_EQ(tweens.activeCount(), 0u) << "and no reset move";
}

INSTANTIATE_TEST_SUITE_P(Table, SwitchOffCases,
                         ::testing::Values(SwitchCase{"FingerStillDown", false, true, {300, 300}},
                                           SwitchCase{"FingerLiftedMeanwhile", true, false, {600, 900}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DraggableItemTest, AScriptClearingDraggingStopsTheItemSilently) {
  engine::GameObject& g = picture("Piece", {540, 960});
  DraggableItem& d = item(g);
  frame();
  input.touchDown(0, Vec2{540, 960});
  frame();
  d.dragging = false;
  input.touchMove(0, Vec2{100, 100});
  frame();
  expectNear(at(g), {540, 960});
  EXPECT_EQ(ended, 0);
}

TEST_F(DraggableItemTest, APressDuringTheResetMoveStopsItWhereItIs) {
  engine::GameObject& g = picture("Piece", {540, 960});
  DraggableItem& d = item(g);
  d.autoResetPosOnRelease = true;
  frame();
  input.drag({Vec2{540, 960}, Vec2{940, 960}}, 0.2f);
  input.advance(0.3f);  // on its way back
  Vec2 caught = at(g);
  EXPECT_GT(caught.x, 545);
  EXPECT_LT(caught.x, 935);
  input.touchDown(0, caught);
  frame();
  input.advance(1.5f);  // held still: the old move no longer runs
  expectNear(at(g), caught, 0.5f);
  input.touchUp(0);
  frame();
  input.advance(1.5f);  // a fresh move from there
  expectNear(at(g), {540, 960});
}

TEST_F(DraggableItemTest, ACustomTargetIsMovedWhileStartAndResetStayWithTheItem) {
  engine::GameObject& g = picture("Handle", {540, 960});
  engine::GameObject& body = picture("Body", {540, 1260});
  DraggableItem& d = item(g);
  d.customTarget = body;
  d.autoResetPosOnRelease = true;
  d.autoResetSpace = DraggableItem::Space::Local;
  g.transform().setAnchoredPosition({10, 20});
  frame();
  EXPECT_EQ(d.startPos, (Vec2{10, 20}));
  input.touchDown(0, Vec2{540, 960});
  frame();
  Vec2 startBody = at(body);
  Vec2 startHandle = at(g);
  input.touchMove(0, Vec2{640, 960});
  frame();
  expectNear(at(body), startBody + Vec2{100, 0});
  expectNear(at(g), startHandle);
  g.transform().setAnchoredPosition({300, 300});
  input.touchUp(0);
  frame();
  input.advance(1.5f);
  expectNear(g.transform().localPosition().xy(), {10, 20});
  expectNear(at(body), startBody + Vec2{100, 0});
}

TEST_F(DraggableItemTest, ThroughTheCameraScreenPointsBecomeWorldPointsAtDepthZero) {
  // A camera of 100 screen pixels per world unit, centred on the origin.
  camera->transform().setPosition({0, 0, -10});
  camera->setOrthographicSize(9.6f);
  engine::GameObject& g = thing("Token", {0, 0, 3});
  DraggableItem& d = item(g);
  d.canvasScreenSpace = true;
  frame();
  input.touchDown(0, Vec2{560, 960});
  frame();
  d.HandlePointerDown(nullptr);  // a world object: a script hands the press on
  expectNear(d.offset, {-20, 0}, 0.01f);
  input.touchMove(0, Vec2{660, 860});
  frame();
  expectNear(at(g), {1, -1}, 0.001f);
  EXPECT_EQ(g.transform().position().z, 0.0f);
}

TEST_F(DraggableItemTest, MoveFrontOnDragMakesItTheLastSibling) {
  engine::GameObject& g = picture("Piece", {300, 300});
  picture("Other", {800, 800});
  DraggableItem& d = item(g);
  d.moveFrontOnDrag = true;
  frame();
  EXPECT_EQ(g.siblingIndex(), 0);
  input.tap(Vec2{300, 300});
  EXPECT_EQ(g.siblingIndex(), 1);
}

// With supportMultiTouch the item follows its own finger; when that touch is
// gone (or the press came without pointer data) the mouse serves.
TEST_F(DraggableItemTest, MultiTouchFollowsThePressingFingerAndFallsBackOnTheMouse) {
  engine::GameObject& left = picture("Left", {300, 960});
  engine::GameObject& right = picture("Right", {800, 960});
  DraggableItem& a = item(left);
  DraggableItem& b = item(right);
  a.supportMultiTouch = b.supportMultiTouch = true;
  frame();
  input.touchDown(0, Vec2{300, 960});
  input.touchDown(1, Vec2{800, 960});
  frame();
  EXPECT_EQ(a.pointerId, 0);
  EXPECT_EQ(b.pointerId, 1);
  input.touchMove(0, Vec2{300, 500});
  input.touchMove(1, Vec2{800, 1400});
  frame();
  expectNear(at(left), {300, 500});
  expectNear(at(right), {800, 1400});

  // The first finger lifts: the second is now the only touch, at index 0.
  input.touchUp(0);
  frame();
  input.touchMove(1, Vec2{700, 1300});
  frame();
  expectNear(at(right), {700, 1300});

  // A press handed on without pointer data keeps the id of the last press.
  // An id whose touch has gone reads the mouse, which is the first touch.
  a.pointerId = 5;
  a.HandlePointerDown(nullptr);
  EXPECT_EQ(a.pointerId, 5);
  input.touchMove(1, Vec2{600, 1200});
  frame();
  expectNear(at(left), Vec2{300, 500} + Vec2{600 - 700, 1200 - 1300});
  a.pointerId = -1;
  a.HandlePointerDown(nullptr);
  input.touchMove(1, Vec2{500, 1100});
  frame();
  expectNear(at(left), Vec2{200, 400} + Vec2{-100, -100});
}

TEST_F(DraggableItemTest, ARigidBodyItemMovesInThePhysicsStepAndIsNotClamped) {
  engine::GameObject& g = thing("Crate", {540, 960, 0});
  g.addComponent<engine::BoxCollider2D>().setSize({100, 100});
  auto& body = g.addComponent<engine::Rigidbody2D>();
  body.setKinematic(true);
  DraggableItem& d = item(g);
  d.useRb2d = true;
  d.constrainPosition = true;
  d.constaintsRect = picture("Area", {540, 960}, {100, 100});
  frame();
  EXPECT_EQ(d.rb.get(), &body);
  body.setVelocity({500, 0});
  input.touchDown(0, Vec2{540, 960});
  frame();
  d.HandlePointerDown(nullptr);  // a world object: a script hands the press on
  EXPECT_EQ(body.velocity(), (Vec2{0, 0}));
  input.touchMove(0, Vec2{1000, 300});
  frame(30);
  // It slid 10 units before the press; the area (100 x 100) does not hold it.
  expectNear(d.offset, {10, 0}, 0.01f);
  expectNear(at(g), {1010, 300}, 0.5f);
}

// A level canvas keeps a "PlayArea" between its bars (here y 160 to 1800
// over the whole width). A 200 x 200 item at (540, 960), pressed at its
// centre, pulled to the finger's point.
struct PlayAreaCase {
  const char* name;
  DragType type = DragType::Both;
  Vec2 size{200, 200};
  bool ownRect = false;  // a 400 x 400 constraint rectangle around (540, 960)
  bool rigidBody = false;
  bool playArea = true;
  Vec2 finger;
  Vec2 held;  // where the item is while the finger stays there
};

class PlayAreaCases : public DraggableItemTest, public ::testing::WithParamInterface<PlayAreaCase> {};

TEST_P(PlayAreaCases, AnItemWithoutItsOwnRectangleStaysWholeBetweenTheBars) {
  const PlayAreaCase& c = GetParam();
  if (c.playArea) {
    engine::GameObject& area = ctx.createObject("PlayArea", &canvasObject);
    area.transform().setIsRect(true);
    area.transform().setSizeDelta({1080, 1640});
    area.transform().setPosition({540, 980, 0});
  }
  engine::GameObject& g = picture("Piece", {540, 960}, c.size);
  DraggableItem& d = item(g);
  d.dragType = c.type;
  if (c.ownRect) constrainAroundTheCentre(d);
  if (c.rigidBody) {
    g.addComponent<engine::BoxCollider2D>().setSize(c.size);
    g.addComponent<engine::Rigidbody2D>().setKinematic(true);
    d.useRb2d = true;
  }
  frame();
  input.touchDown(0, Vec2{540, 960});
  frame();
  input.touchMove(0, c.finger);
  frame(30);  // a rigid body gets there in the physics steps
  expectNear(at(g), c.held, 0.5f);
  input.touchUp(0);
  frame();
  expectNear(at(g), c.held, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayAreaCases,
    ::testing::Values(
        PlayAreaCase{.name = "StopsAtTheBottomBar", .finger = {900, 20}, .held = {900, 260}},
        // Levels throw pieces off the sides.
        PlayAreaCase{.name = "StopsAtTheTopBarNotAtTheSide", .finger = {1075, 1915}, .held = {1075, 1700}},
        PlayAreaCase{.name = "FreeInside", .finger = {300, 400}, .held = {300, 400}},
        PlayAreaCase{.name = "HorizontalIsNotHeld", .type = DragType::Horizontal, .finger = {1075, 20}, .held = {1075, 960}},
        PlayAreaCase{.name = "VerticalIsHeld", .type = DragType::Vertical, .finger = {1075, 20}, .held = {540, 260}},
        // Taller than the area, it can slide but always covers it.
        PlayAreaCase{.name = "TallerThanTheAreaKeepsCoveringIt", .size = {200, 1800}, .finger = {540, 1500},
                     .held = {540, 1060}},
        PlayAreaCase{.name = "ItsOwnRectangleRulesAndLetsThePivotReachItsEdge", .ownRect = true, .finger = {540, 20},
                     .held = {540, 760}},
        PlayAreaCase{.name = "ARigidBodyIsHeldToo", .rigidBody = true, .finger = {900, 20}, .held = {900, 260}},
        PlayAreaCase{.name = "ACanvasWithoutOneHoldsNothing", .playArea = false, .finger = {900, 20}, .held = {900, 20}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DraggableItemTest, TheResetterSendsEveryWatchedItemHomeAfterEachRelease) {
  engine::GameObject& a = picture("A", {300, 960});
  engine::GameObject& b = picture("B", {800, 960});
  DraggableItem& da = item(a);
  DraggableItem& db = item(b);
  auto& resetter = ctx.createObject("Resetter").addComponent<DraggableItemResetter>();
  resetter.items = {da, db};
  resetter.dur = 0.5f;
  audio();
  resetter.resetSound = std::make_shared<engine::AudioClip>("snap", "", 100.0);
  frame();
  ASSERT_EQ(resetter.pos.size(), 2u);

  input.drag({Vec2{300, 960}, Vec2{500, 400}}, 0.2f);  // dropped on a "target"
  input.advance(1);
  expectNear(at(a), {300, 960});
  EXPECT_EQ(playing(resetter.resetSound), 1);

  // A press on the way back stops that item's return (only that one's);
  // Disable sends it home too.
  input.drag({Vec2{800, 960}, Vec2{800, 200}}, 0.2f);
  input.advance(0.1f);
  Vec2 before = at(b);
  da.HandlePointerDown(nullptr);
  da.HandlePointerUp(nullptr);
  input.advance(0.1f);
  EXPECT_GT(at(b).y, before.y + 10) << "b goes on home";
  db.HandlePointerDown(nullptr);
  Vec2 caught = at(b);
  input.advance(1);
  expectNear(at(b), caught, 0.5f);
  EXPECT_LT(caught.y, 900);
  db.Disable();
  input.advance(1);
  expectNear(at(b), {800, 960});
  EXPECT_EQ(playing(resetter.resetSound), 4);  // a's forced release counts
}

}  // namespace
}  // namespace core_test
