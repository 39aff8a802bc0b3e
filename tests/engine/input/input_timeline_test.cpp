// Timelines played frame by frame into the input state.
#include "engine/input/input_timeline.h"

#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/input/input.h"

namespace engine::test {
namespace {

// Parses a timeline from JSON and plays it against a real context, one frame per call. A test
// calls load first, since the player does not exist before that.
class TimelineTest : public testing::Test {
 protected:
  void load(const char* json) {
    auto t = InputTimeline::parse(json, "test");
    // A failed assertion leaves only this function, not the test that called it.
    ASSERT_TRUE(t) << t.error();
    // The callback writes P for a pause and R for a resume, so the order of both can be read from
    // one string.
    player = std::make_unique<TimelinePlayer>(ctx, driver, std::move(t).value(), [this](bool p) { pauses += p ? 'P' : 'R'; });
    // Frame numbers start again with each load, while the context, its clock and the input state
    // carry on.
    n = 0;
  }
  // Plays one frame; returns what the game saw in it.
  const InputFrame& frame() {
    // The player must queue this frame's input before the step that consumes it. It gets both the
    // frame number and the time, because entries may start by either.
    player->beforeFrame(n, ctx.time().unscaledTime);
    ctx.step(1.0f / 60);
    ++n;
    return Input::of(ctx).frame();
  }

  // Declared first, since the driver and the player are built on it and members are destroyed in
  // reverse order.
  Context ctx;
  TestInputDriver driver{ctx};
  std::unique_ptr<TimelinePlayer> player;
  std::uint64_t n = 0;
  std::string pauses;
};

TEST_F(TimelineTest, PinchSpreadsTwoFingersOverItsFrames) {
  load(R"([{"frame": 1, "pinch": [540, 960], "from": 200, "to": 400, "seconds": 0.1}])");
  EXPECT_TRUE(frame().touches.empty());
  const InputFrame& f = frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Vec2::distance(f.touches[0].position, f.touches[1].position), 200);
  // 0.1 s makes six moves after the press in frame 1. These five calls play frames 2 to 6, and the
  // next one plays frame 7, where the fingers reach 400. The release follows in frame 8.
  for (int i = 0; i < 5; ++i) frame();
  const InputFrame& last = frame();
  EXPECT_FLOAT_EQ(Vec2::distance(last.touches[0].position, last.touches[1].position), 400);
  EXPECT_EQ(last.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(frame().touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(frame().touches.empty());
  EXPECT_TRUE(player->done());
}

TEST_F(TimelineTest, TwoFingersHeldThenLifted) {
  load(R"([{"frame": 0, "twoFingers": [[100, 100], [900, 1800]], "seconds": 0.05}])");
  // 0.05 s is three held frames, press included; the fourth frame is the release, at the same
  // positions.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame().touches.size(), 2u) << i;
  const InputFrame& f = frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Ended);
  EXPECT_EQ(f.touches[1].position, (Vec2{900, 1800}));
}

TEST_F(TimelineTest, ShakeSwingsThenRestsWhereTheTiltWas) {
  load(R"([{"frame": 0, "acceleration": [0, -1, 0]}, {"frame": 2, "shake": 0.05, "strength": 3}])");
  // Frames 0 and 1 only set the tilt. The shake fills frames 2 to 4 with swings of 3, -3 and 3,
  // then the tilt comes back instead of the default rest.
  frame();
  frame();
  EXPECT_FLOAT_EQ(frame().acceleration.x, 3);
  EXPECT_FLOAT_EQ(frame().acceleration.x, -3);
  EXPECT_FLOAT_EQ(frame().acceleration.x, 3);
  const InputFrame& rest = frame();
  EXPECT_EQ(rest.acceleration, (Vec3{0, -1, 0}));
}

TEST_F(TimelineTest, TimedEntriesStartAtTheirGameTime) {
  load(R"([{"time": 0.25, "back": true}, {"frame": 2, "pause": true}, {"frame": 3, "resume": true}, {"frame": 5, "orientation": 4}])");
  int backAt = -1;
  for (int i = 0; i < 30; ++i)
    if (frame().backKeyDown) backAt = i;
  // Fifteen frames of 1/60 s have passed before frame 15, which makes 0.25 s.
  EXPECT_EQ(backAt, 15);
  EXPECT_EQ(pauses, "PR");
  EXPECT_EQ(Input::of(ctx).deviceOrientation(), DeviceOrientation::LandscapeRight);
}

// Each step of a gesture is queued when it starts: a huge duration once hung
// the player while it queued billions of steps.
TEST(TimelineParse, GesturesOfMoreThanAnHourAreRefused) {
  struct Case {
    const char* timeline;
    bool ok;
  };
  // The limit itself is allowed: 3600 seconds pass and 3601 do not. It holds for each kind of
  // gesture listed here, including a shake, whose length is the value of its own key.
  const Case cases[] = {
      {R"([{"frame": 0, "drag": [[0, 0], [10, 10]], "seconds": 10000000}])", false},
      {R"([{"frame": 0, "hold": [5, 5], "seconds": 3601}])", false},
      {R"([{"frame": 0, "shake": 1e9}])", false},
      {R"([{"frame": 0, "pinch": [5, 5], "seconds": 3600}])", true},
  };
  for (const Case& c : cases) {
    auto t = InputTimeline::parse(c.timeline, "t");
    EXPECT_EQ(t.ok(), c.ok) << c.timeline << " " << t.error();
    if (!c.ok) {
      // The message has to name the entry by its index, so that the author of a timeline can find
      // it.
      EXPECT_NE(t.error().find("entry 0"), std::string::npos) << t.error();
    }
  }
}

// Entries limited to languages play only in them; the last step, and so the
// end the checks count from, is the language's own.
TEST_F(TimelineTest, LanguageEntriesPlayOnlyInTheirLanguages) {
  const char* json = R"({"passAfter": 2.5, "tolerance": 0.2, "events": [
      {"frame": 0, "orientation": 1},
      {"frame": 1, "orientation": 3, "languages": ["en", "tr"]},
      {"frame": 2, "orientation": 4, "languages": ["ar"]},
      {"frame": 6, "orientation": 6, "languages": ["ar"]}]})";
  auto t = InputTimeline::parse(json, "test");
  ASSERT_TRUE(t) << t.error();
  EXPECT_EQ(t->passAfter, 2.5);
  EXPECT_EQ(t->tolerance, 0.2);
  EXPECT_FALSE(t->random);
  EXPECT_TRUE(InputTimeline::parse(R"({"random": true, "events": []})", "test")->random);
  // Turkish gets the entry without a language list and the one that names it; German gets only the
  // former.
  EXPECT_EQ(t->forLanguage("tr").entries.size(), 2u);
  EXPECT_EQ(t->forLanguage("de").entries.size(), 1u);

  struct Case {
    const char* language;
    DeviceOrientation seen;
    int doneAfter;
  };
  // The count is the last entry's frame plus one: Turkish ends with frame 1 after two frames,
  // Arabic with frame 6 after seven, and German with frame 0 after one.
  for (const Case& c : {Case{"tr", DeviceOrientation::LandscapeLeft, 2}, Case{"ar", DeviceOrientation::FaceDown, 7},
                        Case{"de", DeviceOrientation::Portrait, 1}}) {
    SCOPED_TRACE(c.language);
    load(json);
    std::string code = c.language;
    player->setLanguage([code] { return code; });
    int frames = 0;
    // The cap makes a player that never finishes fail the count below instead of hanging the test.
    while (!player->done() && frames < 20) {
      frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.doneAfter);
    // Plays on past the end: for Turkish this passes frame 2, where the Arabic entry would show if
    // it were not left out.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(Input::of(ctx).deviceOrientation(), c.seen);
  }

  // Without a language such a timeline cannot be played.
  load(json);
  // load made a new player, which has no language set, and the first frame already throws.
  EXPECT_THROW(frame(), std::runtime_error);
}

TEST(TimelineParse, BadLanguageOrCheckValuesAreRefused) {
  // Each row pairs a timeline with a part of the message it must give. The wrongly cased
  // "passafter" shows that an unknown key is refused, not ignored.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"frame": 0, "back": true, "languages": "en"}])", "entry 0: \"languages\" is a list of language codes"},
      {R"([{"frame": 0, "back": true, "languages": ["EN"]}])", "lower-case codes"},
      {R"([{"frame": 0, "back": true, "languages": []}])", "a list of language codes"},
      {R"({"events": [], "passAfter": -1})", "\"passAfter\" must be seconds from 0"},
      {R"({"events": [], "tolerance": "a bit"})", "\"tolerance\" must be seconds from 0"},
      {R"({"events": [], "passafter": 1})", "unknown key \"passafter\""},
      {R"({"events": [], "random": 1})", "\"random\" must be true or false"},
  };
  for (auto& [json, message] : cases) {
    SCOPED_TRACE(json);
    auto t = InputTimeline::parse(json, "t");
    ASSERT_FALSE(t);
    EXPECT_NE(t.error().find(message), std::string::npos) << t.error();
  }
}

}  // namespace
}  // namespace engine::test
