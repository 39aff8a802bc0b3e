/*
 * Simulated fingers act on a small canvas, and the tests compare which objects got which pointer
 * events and in what order. The shared fixture supplies boxes, an input driver and recorders that
 * write into one log. Calling take() empties that log, so an expectation covers what happened
 * since the previous take(). A touch change reaches the objects when the context is stepped, which
 * is why the hand-written touch sequences call step() after it. A few tests skip the fingers and
 * ask the raycast or call the handlers directly.
 */
#include "engine/ui/event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/event_trigger.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using test::DragRecorder;
using test::Log;
using test::Recorder;
using test::UiTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// GoogleTest builds a new fixture object for each test, so the canvas, the fingers and the log
// start afresh and no test depends on another.
class PointerEvents : public UiTest {};

// A miss leaves the hit without a graphic and is turned into an empty name, so hits and misses can
// be compared in the same way.
std::string topName(EventSystem& es, Vec2 screen) {
  UiRaycastHit h = es.raycast(screen);
  return h.graphic ? h.graphic->name() : "";
}

TEST_F(PointerEvents, RaycastFollowsDrawOrderAndTheRaycastTargetFlag) {
  // Draw order: A, then A's child C, then B (later siblings and children
  // are drawn over what came before).
  GameObject& a = box("A", {0, 0}, {300, 300});
  // C lies wholly inside A and B covers C, so the centre is shared by all three and only the draw
  // order decides who is on top.
  GameObject& c = box("C", {0, 0}, {100, 100}, &a);
  GameObject& b = box("B", {0, 0}, {200, 200});
  EventSystem& es = EventSystem::of(ctx);
  Vec2 centre = at({0, 0});

  std::vector<std::string> names;
  for (auto& h : es.raycastAll(centre)) names.push_back(h.graphic->name());
  EXPECT_THAT(names, ElementsAre("B", "C", "A"));
  // A reaches from -150 to 150 across, B from -100 to 100 and C from -50 to 50, so x = 120 is
  // inside A alone.
  EXPECT_EQ(topName(es, at({120, 0})), "A");  // only A reaches out there

  // No step runs between this change and the next raycast, so the raycast has to see a new sibling
  // order at once.
  b.transform().setAsFirstSibling();  // now B, A, C
  EXPECT_EQ(topName(es, centre), "C");

  // From here the top item is peeled off by a different switch each time: the raycast flag, the
  // component's enabled state, then the object's active state. Each must uncover the next item
  // down.
  c.getComponent<Image>()->setRaycastTarget(false);
  EXPECT_EQ(topName(es, centre), "A");
  a.getComponent<Image>()->setEnabled(false);
  EXPECT_EQ(topName(es, centre), "B");
  b.setActive(false);
  EXPECT_EQ(topName(es, centre), "");
  // A picture on no canvas is not drawn and catches nothing.
  GameObject& loose = ctx.createObject("Loose");
  // The other three boxes are out of play by now, so a hit at this spot could only come from the
  // loose picture.
  loose.addComponent<Image>().transform().setPosition({centre.x, centre.y, 0});
  EXPECT_EQ(topName(es, centre), "");
  EXPECT_EQ(topName(es, at({400, 400})), "");
}

TEST_F(PointerEvents, OverlayCanvasesAreOverCameraCanvasesAndSortingOrderCounts) {
  GameObject& camGo = ctx.createObject("Main Camera");
  camGo.setTag("MainCamera");
  camGo.addComponent<Camera>();
  box("Overlay", {0, 0}, {100, 100});
  // Added later, but a camera canvas is drawn beneath every overlay.
  GameObject& second = ctx.createObject("Canvas2");
  Canvas& c2 = second.addComponent<Canvas>();
  c2.setRenderMode(RenderMode::ScreenSpaceCamera);
  GameObject& under = ctx.createObject("Under", &second);
  // Neither size nor position is set. The test relies on the default rectangle covering the centre
  // of its canvas, as the second check below needs it to be hit there.
  under.addComponent<Image>();
  EventSystem& es = EventSystem::of(ctx);
  EXPECT_EQ(topName(es, at({0, 0})), "Overlay");

  c2.setRenderMode(RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(topName(es, at({0, 0})), "Under");  // same order: the later canvas is on top
  // The other canvas keeps its default order, so an explicit 5 outranks the rule that the later
  // canvas wins.
  canvas.setSortingOrder(5);
  EXPECT_EQ(topName(es, at({0, 0})), "Overlay");
}

TEST_F(PointerEvents, EventsReachTheNearestAncestorWithAHandler) {
  // Panel and Inner carry no image, so the raycast can hit only Picture. Whatever they receive has
  // climbed up from it.
  GameObject& panel = box("Panel", {0, 0}, {400, 400}, nullptr, false);
  Recorder& pr = record(panel);
  GameObject& inner = box("Inner", {0, 0}, {200, 200}, &panel, false);
  GameObject& picture = box("Picture", {0, 0}, {100, 100}, &inner);

  input.tap(picture);
  EXPECT_THAT(take(), ElementsAre("Panel:enter#0", "Panel:down#0", "Panel:up#0", "Panel:click#0", "Panel:exit#0"));
  // The recorder keeps a copy of the event data, so it can still be read after the finger is gone.
  // The position is in screen pixels: canvas point 0, 0 lies at 540, 960.
  const PointerEventData& d = pr.last;
  EXPECT_EQ(d.pointerId, 0);
  EXPECT_NEAR(d.position.x, 540, 1e-3f);
  EXPECT_NEAR(d.position.y, 960, 1e-3f);

  // A handler nearer to the picture takes over.
  Recorder& near = record(inner);
  input.touchDown(0, picture);
  input.step();
  // The finger is still down here. Its pointer record exists only while it is held, so it has to
  // be looked at before the release.
  const PointerEventData* held = EventSystem::of(ctx).pointer(0);
  ASSERT_NE(held, nullptr);
  // The press receiver and the object under the finger are kept apart: Inner has the handler,
  // while Picture is what the raycast hit.
  EXPECT_EQ(held->pointerPress.get(), &inner);
  EXPECT_EQ(held->rawPointerPress.get(), &picture);
  EXPECT_EQ(near.last.pointerCurrentRaycast.get(), &picture);
  input.touchUp(0);
  input.step();
  // Enter and exit go to every handler up the hierarchy, the inner one first. Down, up and click
  // stop at the nearest handler, so Panel no longer sees them.
  EXPECT_THAT(take(), ElementsAre("Inner:enter#0", "Panel:enter#0", "Inner:down#0", "Inner:up#0", "Inner:click#0",
                                  "Inner:exit#0", "Panel:exit#0"));
}

TEST_F(PointerEvents, AGraphicWithoutHandlerBlocksWhatLiesBelow) {
  GameObject& below = box("Below", {0, 0}, {200, 200});
  record(below);
  // Cover has a picture but no recorder, and it is a sibling of Below, not its child. Events climb
  // from Cover to its parents and so cannot reach Below.
  GameObject& cover = box("Cover", {0, 0}, {200, 200});

  input.tap(at({0, 0}));
  EXPECT_THAT(take(), IsEmpty());

  cover.getComponent<Image>()->setRaycastTarget(false);
  input.tap(at({0, 0}));
  EXPECT_THAT(take(), ElementsAre("Below:enter#0", "Below:down#0", "Below:up#0", "Below:click#0", "Below:exit#0"));
}

TEST_F(PointerEvents, OneFingerPressReleaseClickEnterExit) {
  GameObject& a = box("A", {-200, 0}, {200, 200});
  GameObject& b = box("B", {200, 0}, {200, 200});
  record(a);
  record(b);

  // Slide from A onto B: A is left, B entered; the release goes to A
  // (which took the press) and nothing is clicked.
  input.drag({a, b}, 0.1f);
  // A spans x -300 to -100 and B 100 to 300, so the finger crosses a gap and A's exit comes before
  // B's enter.
  EXPECT_THAT(take(), ElementsAre("A:enter#0", "A:down#0", "A:exit#0", "B:enter#0", "A:up#0", "B:exit#0"));

  // Off and back onto A before lifting: a click.
  input.drag({a, at({0, 500}), a}, 0.2f);
  // What counts for a click is where the finger lifts, not the path it took. Nothing here handles
  // drags, so the long detour does not end the press.
  EXPECT_THAT(take(), ElementsAre("A:enter#0", "A:down#0", "A:exit#0", "A:enter#0", "A:up#0", "A:click#0",
                                  "A:exit#0"));

  // Pressed beside every item, then slid over B: B is entered and left, but
  // it gets neither release nor click.
  input.drag({at({0, 500}), b}, 0.1f);
  EXPECT_THAT(take(), ElementsAre("B:enter#0", "B:exit#0"));
}

TEST_F(PointerEvents, SlidingFromOneChildToAnotherNeverLeavesTheirParent) {
  GameObject& panel = box("Panel", {0, 0}, {800, 400});
  record(panel);
  // A covers x -200 to 0 and B 0 to 200. They touch at x = 0, so the finger has no stretch of bare
  // panel to cross between them.
  GameObject& a = box("A", {-100, 0}, {200, 200}, &panel);
  GameObject& b = box("B", {100, 0}, {200, 200}, &panel);
  record(a);
  record(b);
  // Straight from A onto B, side by side on the panel: the panel is entered
  // once and left once, when the finger lifts.
  input.drag({a, b}, 0.1f);
  // Panel has a recorder too, yet the press goes to A alone, and moving from A to B causes no
  // Panel event because both lie inside it.
  EXPECT_THAT(take(), ElementsAre("A:enter#0", "Panel:enter#0", "A:down#0", "A:exit#0", "B:enter#0", "A:up#0",
                                  "B:exit#0", "Panel:exit#0"));
}

TEST_F(PointerEvents, TwoFingersEachPressTheirOwnItem) {
  GameObject& a = box("A", {-300, 0}, {200, 200});
  GameObject& b = box("B", {0, 0}, {200, 200});
  GameObject& c = box("C", {300, 0}, {200, 200});
  record(a);
  record(b);
  record(c);

  // A step after each change puts the fingers' events in separate frames, which makes the order of
  // the log below predictable.
  input.touchDown(0, a);
  input.step();
  input.touchDown(1, b);
  input.step();
  input.touchUp(1);
  input.step();
  EXPECT_THAT(take(), ElementsAre("A:enter#0", "A:down#0", "B:enter#1", "B:down#1", "B:up#1", "B:click#1", "B:exit#1"));

  // While finger 0 still holds A, finger 1 slides from C onto B.
  input.touchDown(1, c);
  input.step();
  input.touchMove(1, b);
  input.step();
  input.touchUp(1);
  input.step();
  // The press of finger 1 belongs to C, so C gets the release even though the finger is over B.
  // There is no click, as the two differ.
  EXPECT_THAT(take(), ElementsAre("C:enter#1", "C:down#1", "C:exit#1", "B:enter#1", "C:up#1", "B:exit#1"));

  input.touchUp(0);
  input.step();
  // Finger 0 never moved, and what finger 1 did in between must not have disturbed its press, so
  // it still ends in a click.
  EXPECT_THAT(take(), ElementsAre("A:up#0", "A:click#0", "A:exit#0"));

  // Two fingers on one item: two presses and two releases.
  input.twoFingers(at({-320, 0}), at({-280, 0}), 0.05f);
  // The log is taken once and kept because take() empties it. Adding up both ids leaves open which
  // finger comes first and how their events interleave.
  Log l = take();
  EXPECT_EQ(std::count(l.begin(), l.end(), "A:down#0") + std::count(l.begin(), l.end(), "A:down#1"), 2);
  EXPECT_EQ(std::count(l.begin(), l.end(), "A:up#0") + std::count(l.begin(), l.end(), "A:up#1"), 2);
}

TEST_F(PointerEvents, SwitchedOffHandlersAndInactiveObjectsGetNothing) {
  GameObject& parent = box("Parent", {0, 0}, {400, 400});
  record(parent);
  GameObject& child = box("Child", {0, 0}, {200, 200}, &parent);
  Recorder& cr = record(child);

  // The child's picture still catches the finger. With its recorder off, the search for a handler
  // goes on to the parent.
  cr.setEnabled(false);
  input.tap(child);
  EXPECT_THAT(take(), ElementsAre("Parent:enter#0", "Parent:down#0", "Parent:up#0", "Parent:click#0", "Parent:exit#0"));

  cr.setEnabled(true);
  input.touchDown(0, child);
  input.step();
  // Throws away the enter and down events, so the next check sees just what follows the
  // switch-off.
  take();
  cr.setEnabled(false);  // switched off while held: no release reaches it
  input.touchUp(0);
  input.step();
  // The release is not passed on to Parent, because Parent never took this press. It only learns
  // that the finger has left.
  EXPECT_THAT(take(), ElementsAre("Parent:exit#0"));

  cr.setEnabled(true);
  // This gives the same log as the disabled recorder for another reason: the inactive child's
  // picture is no longer hit, so the finger lands on Parent's own picture.
  child.setActive(false);
  input.tap(at({0, 0}));
  EXPECT_THAT(take(), ElementsAre("Parent:enter#0", "Parent:down#0", "Parent:up#0", "Parent:click#0", "Parent:exit#0"));

  parent.setActive(false);
  input.tap(at({0, 0}));
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PointerEvents, ASceneWithItsEventSystemOffNeitherReceivesNorBlocks) {
  Scene& menu = ctx.activeScene();
  Scene& overlay = ctx.createScene("Overlay");
  GameObject& lower = box("Lower", {0, 0}, {200, 200});
  record(lower);
  GameObject& otherCanvas = ctx.createObject("Canvas", nullptr, &overlay);
  // Sorting order 1 puts this canvas over the fixture's one, so Upper hides Lower for as long as
  // its scene takes part.
  otherCanvas.addComponent<Canvas>().setSortingOrder(1);
  GameObject& upper = ctx.createObject("Upper", &otherCanvas, &overlay);
  upper.addComponent<Image>();
  upper.transform().setSizeDelta({200, 200});
  record(upper);

  input.tap(at({0, 0}));
  EXPECT_THAT(take(), ElementsAre("Upper:enter#0", "Upper:down#0", "Upper:up#0", "Upper:click#0", "Upper:exit#0"));

  EventSystem::setEnabledIn(overlay, false);
  EXPECT_FALSE(EventSystem::enabledIn(overlay));
  EXPECT_TRUE(EventSystem::enabledIn(menu));
  // The spot has not changed and Upper is still there. Lower getting the tap shows that a scene
  // switched off is left out of the raycast, not merely denied its events.
  input.tap(at({0, 0}));
  EXPECT_THAT(take(), ElementsAre("Lower:enter#0", "Lower:down#0", "Lower:up#0", "Lower:click#0", "Lower:exit#0"));

  EventSystem::setEnabledIn(menu, false);
  input.tap(at({0, 0}));
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PointerEvents, SwitchingTheSceneOffFromAClickStopsFurtherTaps) {
  GameObject& tile = box("Tile", {0, 0}, {200, 200});
  Button& button = tile.addComponent<Button>();
  int clicks = 0;
  button.onClick().addListener([&] {
    ++clicks;
    // This runs in the middle of delivering the click, so the event system must cope with its
    // scene being switched off while an event is under way.
    EventSystem::setEnabledIn(ctx.activeScene(), false);
  });
  input.tap(tile);
  input.tap(tile);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, DragsBeginPastTheThresholdAndTakeThePointerFromAnotherPressReceiver) {
  GameObject& list = box("List", {0, 0}, {600, 600});
  // List can take drags as well as presses, whereas Item takes presses only. That makes a press on
  // Item and a drag on List compete for the same finger.
  DragRecorder& lr = record<DragRecorder>(list);
  GameObject& item = box("Item", {0, 0}, {200, 200}, &list);
  record(item);

  // 5 pixels: no drag yet, and the item still gets its click.
  input.drag({item, at({5, 0})}, 0.05f);
  EXPECT_THAT(take(), ElementsAre("Item:enter#0", "List:enter#0", "Item:down#0", "Item:up#0", "Item:click#0",
                                  "Item:exit#0", "List:exit#0"));

  // Past 10 pixels the list's drag takes over: the item's press ends
  // without a click.
  input.touchDown(0, item);
  input.step();
  input.touchMove(0, at({30, 0}));
  input.step();
  input.touchMove(0, at({60, 0}));
  input.step();
  input.touchUp(0);
  input.step();
  // The first move already covers 30 pixels, so begin, Item's release and the first drag all fall
  // in one step. The finger stays within Item, which reaches to x = 100, so both exits wait for
  // the lift.
  EXPECT_THAT(take(), ElementsAre("Item:enter#0", "List:enter#0", "Item:down#0", "List:begin#0", "Item:up#0",
                                  "List:drag#0", "List:drag#0", "List:end#0", "Item:exit#0", "List:exit#0"));
  // The separate copy from the last drag event is needed because end and exit come later and
  // overwrite the recorder's general one.
  const PointerEventData& d = lr.lastDrag;
  EXPECT_NEAR(d.pressPosition.x, 540, 1e-3f);
  // The delta covers the last step alone, 60 - 30 = 30 pixels, while the press position stays at
  // the starting point.
  EXPECT_NEAR(d.delta.x, 30, 1e-3f);
}

TEST_F(PointerEvents, HandlersCanBeCalledDirectlyWithoutPointerData) {
  GameObject& g = box("Trigger", {0, 0}, {100, 100});
  EventTrigger& trigger = g.addComponent<EventTrigger>();
  int downs = 0;
  trigger.entry(EventTriggerType::PointerDown).addListener([&](PointerEventData* d) {
    EXPECT_EQ(d, nullptr);
    ++downs;
  });
  trigger.OnPointerDown(nullptr);
  // No listener was added for this type, so the call must pass quietly and leave the count alone.
  trigger.OnPointerUp(nullptr);
  EXPECT_EQ(downs, 1);

  Button& button = g.addComponent<Button>();
  int clicks = 0;
  button.onClick().addListener([&] { ++clicks; });
  // A direct call counts as a full click: no press has to come first, and the null data must not
  // be read.
  button.OnPointerClick(nullptr);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, AFingerThatVanishesIsLetGoWithoutAClick) {
  GameObject& a = box("A", {0, 0}, {200, 200});
  record(a);
  input.touchDown(0, a);
  input.step();
  Input::of(ctx).setSource(nullptr);  // the source stops reporting the finger
  // The context is stepped directly because the driver's source has just been taken away.
  ctx.step(1.0f / 60);
  // The finger was over A to the end, yet the forced release brings no click. The handlers still
  // get up and exit, so none is left in a pressed state.
  EXPECT_THAT(take(), ElementsAre("A:enter#0", "A:down#0", "A:up#0", "A:exit#0"));
  EXPECT_EQ(EventSystem::of(ctx).pointer(0), nullptr);
}

}  // namespace
}  // namespace engine
