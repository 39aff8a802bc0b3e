/*
 * Checks the extension methods and the boolean and date preferences inside a running context, with
 * timers, canvas geometry, tweens and stored values. The context comes from CoreTest; a test acts
 * on an object or a preference key and then either steps frames, where game time matters, or reads
 * the result at once. A LogCapture is created just before the call that is expected to log, so its
 * count covers that call and not the setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extension_methods/extension_methods.h"
#include "core/extension_methods/prefs_extended.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "tests/core/core_fixture.h"

namespace {

using core_test::CoreTest;
using engine::Vec2;

class ExtensionsTest : public CoreTest {};

struct Owner : engine::Component {};

TEST_F(ExtensionsTest, WaitAndDoBelongsToItsOwner) {
  engine::GameObject& g = ctx.createObject("Level");
  Owner& o = g.addComponent<Owner>();
  std::vector<std::string> ran;
  ExtensionMethods::WaitAndDo(&o, 0.5f, [&] { ran.push_back("hidden"); });
  // Switching the owner's object off drops the pending timer for good: switching it on again does
  // not bring it back, so "hidden" never runs.
  g.setActive(false);
  g.setActive(true);
  engine::TimerHandle stopped = ExtensionMethods::WaitAndDo(&o, 0.5f, [&] { ran.push_back("stopped"); });
  stopped.stop();
  ExtensionMethods::WaitAndDo(&o, 0.5f, [&] { ran.push_back("kept"); });
  // Twenty frames are a third of a second, short of the 0.5 s delay. Twenty more make two thirds,
  // so by then the one timer that was neither hidden nor stopped has run.
  frames(20);
  EXPECT_TRUE(ran.empty()) << "game time: not before half a second";
  frames(20);
  EXPECT_EQ(ran, std::vector<std::string>{"kept"});

  engine::LogCapture log;
  // With a null owner no timer starts: the handle tests false, the callback does not run even with
  // a zero delay, and one line is logged.
  EXPECT_FALSE(ExtensionMethods::WaitAndDo(nullptr, 0, [&] { ran.push_back("orphan"); }));
  frames(2);
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(log.count("without a live owner"), 1);
}

TEST_F(ExtensionsTest, ScreenToCanvasPoint) {
  engine::GameObject& root = ctx.createObject("Canvas");
  root.addComponent<engine::Canvas>();
  const engine::Transform& canvas = root.transform();
  struct Row {
    Vec2 screen;
    bool screenSpace;
    Vec2 expected;
  };
  // 1080 x 1920 against a 1080 x 1920 reference: scale 1, centre (540, 960).
  const std::vector<Row> rows = {
      {{540, 960}, true, {0, 0}},   {{540, 960}, false, {0, 0}},     {{0, 0}, true, {-540, -960}},
      {{1080, 1920}, false, {540, 960}}, {{100, 1000}, false, {-440, 40}},
  };
  // The result is the offset from the screen centre, so (100, 1000) gives (100 - 540, 1000 - 960)
  // = (-440, 40). At scale 1 the screenSpace flag makes no difference.
  for (const auto& r : rows) {
    Vec2 p = ExtensionMethods::ScreenToCanvasPoint(canvas, r.screen, r.screenSpace);
    EXPECT_NEAR(p.x, r.expected.x, 1e-3f) << r.screen.x << "," << r.screen.y << " " << r.screenSpace;
    EXPECT_NEAR(p.y, r.expected.y, 1e-3f) << r.screen.x << "," << r.screen.y << " " << r.screenSpace;
  }
  // A smaller screen: the canvas is scaled by half, points are in canvas units.
  engine::Screen::setSize(540, 960);
  // The canvas has to take up the new screen size before points are converted with its scale.
  root.getComponent<engine::Canvas>()->refresh();
  // The centre is now (270, 480), so the offset is (270, 480), and dividing by the scale 0.5 gives
  // (540, 960).
  Vec2 p = ExtensionMethods::ScreenToCanvasPoint(canvas, {540, 960});
  EXPECT_NEAR(p.x, 540, 1e-3f);
  EXPECT_NEAR(p.y, 960, 1e-3f);
  // With screenSpace set the offset is not divided by the scale: 540 - 270 = 270.
  Vec2 s = ExtensionMethods::ScreenToCanvasPoint(canvas, {540, 960}, true);
  EXPECT_NEAR(s.x, 270, 1e-3f);
}

TEST_F(ExtensionsTest, ScreenToCanvasPointWithAFlatCanvasDoesNotDivideByZero) {
  engine::GameObject& g = ctx.createObject("Flat");
  // An x scale of zero leaves nothing to divide by. The call must still return a finite x and log
  // once.
  g.transform().setLocalScale({0, 1, 1});
  engine::LogCapture log;
  Vec2 p = ExtensionMethods::ScreenToCanvasPoint(g.transform(), {10, 20});
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_EQ(log.count("cannot divide"), 1);
}

TEST_F(ExtensionsTest, DOAnchorPosPathWalksTheAnchoredPosition) {
  engine::tween::TweenSystem::of(ctx);
  engine::GameObject& g = ctx.createObject("Card");
  g.transform().setAnchoredPosition({0, 0});
  // The path starts at the current position, which is not in the list: (0, 0) to (100, 0) to (100,
  // 100), two legs of 100 units. The z values 5 and 7 must not reach the object.
  auto& tw = ExtensionMethods::DOAnchorPosPath(g.transform(), {{100, 0, 5}, {100, 100, 7}}, 1.0f,
                                               engine::tween::PathType::Linear, 0);
  // Linear ease makes half the time equal half the distance, so 30 frames end at the corner (100,
  // 0).
  tw.setEase(engine::tween::Ease::Linear);
  frames(30);
  Vec2 mid = g.transform().anchoredPosition();
  EXPECT_NEAR(mid.x, 100, 2) << "half way along a 200-unit path";
  EXPECT_NEAR(mid.y, 0, 2);
  // Seventy frames in all pass the one-second duration, so the tween rests on the exact end point.
  frames(40);
  EXPECT_EQ(g.transform().anchoredPosition(), (Vec2{100, 100}));
  EXPECT_EQ(g.transform().localPosition().z, 0);
}

TEST_F(ExtensionsTest, PrefsExtendedBooleans) {
  EXPECT_TRUE(PrefsExtended::GetBool("flag", true));
  EXPECT_FALSE(PrefsExtended::GetBool("flag", false));
  PrefsExtended::SetBool("flag", true);
  EXPECT_EQ(engine::preferences().getInt("flag"), 1);
  EXPECT_TRUE(PrefsExtended::GetBool("flag", false));
  // The key exists, so the default of true plays no part here.
  engine::preferences().setInt("flag", 2);
  EXPECT_FALSE(PrefsExtended::GetBool("flag", true)) << "only 1 is true";
}

TEST_F(ExtensionsTest, PrefsExtendedDates) {
  auto zone = engine::TimeZone::load("America/New_York");
  ASSERT_TRUE(zone) << zone.error();
  clock->setZone(*zone);
  // The low digits are not round, so a store that dropped fractions of a second would fail the
  // tick comparison below.
  clock->setUtc(*engine::DateTime::fromTicks(639'000'000'001'234'567));
  auto fallback = engine::DateTime::maxValue();
  EXPECT_TRUE(PrefsExtended::GetDateTime("when", fallback).identical(fallback));

  engine::DateTime now = engine::clock().now();
  PrefsExtended::SetDateTime("when", now);
  std::string stored = engine::preferences().getString("when");
  // As a signed 64-bit number, a value with bit 63 set is negative, hence the leading minus sign.
  EXPECT_EQ(stored.front(), '-') << "a local time sets bit 63";
  engine::DateTime back = PrefsExtended::GetDateTime("when", fallback);
  EXPECT_EQ(back.ticks(), now.ticks()) << "to the tick";
  EXPECT_EQ(back.kind(), engine::DateKind::Local);

  // Text that is not a stored date gives the fallback and one log line.
  engine::preferences().setString("when", "soon");
  engine::LogCapture log;
  EXPECT_TRUE(PrefsExtended::GetDateTime("when", fallback).identical(fallback));
  EXPECT_EQ(log.count("unreadable"), 1);
}

}  // namespace
