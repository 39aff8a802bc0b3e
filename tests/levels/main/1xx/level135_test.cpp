// Level135 through its scene: the gates chosen open, Go sends the mouse
// along its route; the corners it turns at, then the cheese (the win) or
// the first shut gate or wall it touches (back to the start, gates kept).
#include "levels/main/1xx/level135.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/components/trigger_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "levels/drag_fixture.h"

namespace level135_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// A gate's place in this list is the number used for it in RouteCase::open and its index in the
// level's blockOpen, so the order must not change.
const char* const kGates[] = {"Gate0_vert", "Gate1_vert", "Gate2_vert", "Gate3",     "Gate4",
                              "Gate5_vert", "Gate6",      "Gate7_vert", "Gate8"};

struct RouteCase {
  const char* name;
  std::vector<int> open;     // gates turned open before Go
  std::vector<int> corners;  // route points the mouse stops at, in order
  const char* touches;       // what ends the run: "Cheese" wins
  bool wallOff = false;      // the brick on the way 8 to 5 taken away
};

// googletest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class Level135Route : public DragTest, public ::testing::WithParamInterface<RouteCase> {
 protected:
  void SetUp() override { open("Betty235"); }
  Level135& level() { return component<Level135>("Canvas/Level"); }
  engine::Vec3 runner() { return object(L + "Mouse").transform().position(); }
  // Frames until an effect comes (at most 12 s); the route points the
  // runner stood on at the end of a frame, in order.
  std::vector<int> run() {
    std::vector<int> seen;
    // Both effect lists are checked before each frame, so the loop ends on the frame that shows
    // one. If none comes, the 720 frames run out and the corners seen so far are returned.
    for (int f = 0; f < 720 && correct().empty() && wrong().empty(); ++f) {
      game.frames(1);
      engine::Vec3 m = runner();
      for (int p = 1; p <= 14; ++p) {
        engine::Vec3 q = object(L + "P" + std::to_string(p)).transform().position();
        // A point counts when the mouse is within 0.05 of it on both axes at the end of a frame.
        // Comparing with the last entry makes a stay of several frames count once, while coming
        // back after another point would be listed again.
        if (std::abs(m.x - q.x) < 0.05f && std::abs(m.y - q.y) < 0.05f && (seen.empty() || seen.back() != p))
          seen.push_back(p);
      }
    }
    return seen;
  }
};

TEST_P(Level135Route, TheMouseFollowsItsRouteToWhatItTouches) {
  const RouteCase& c = GetParam();
  if (c.wallOff) component<engine::BoxCollider2D>(L + "Wall1").setEnabled(false);
  for (int g : c.open) tap(L + kGates[g] + "/Hit");
  // Longer than the half second a gate takes to turn, so the run starts with the gates at rest.
  game.advance(0.6);
  // A copy, not a reference: it is compared with the level's own vector after the run.
  const std::vector<bool> gates = level().blockOpen;
  const engine::Vec3 start = runner();
  std::vector<std::string> touched;
  // Listening starts before Go so that the first touch is not missed. The names arrive in order,
  // which makes front() the thing that ended the run.
  component<TriggerEmitter>(L + "Mouse").OnTriggerEnter2d.addListener(
      [&touched](engine::Collider2D& other) { touched.push_back(other.gameObject().name()); });
  auto& running = component<engine::AudioSource>("Canvas/Level");
  // The clip lasts 30 s, longer than the 12 s run() may take, so finding it silent afterwards
  // means it was stopped and did not just run out.
  running.setClip(sound("running", 30));
  tap(L + "Go");
  EXPECT_FALSE(interactable(L + "Go"));
  EXPECT_TRUE(running.isPlaying());
  EXPECT_EQ(run(), c.corners);
  // An ASSERT, because front() on an empty vector is undefined.
  ASSERT_FALSE(touched.empty());
  EXPECT_EQ(touched.front(), c.touches);
  EXPECT_FALSE(running.isPlaying());
  if (std::string(c.touches) == "Cheese") {
    ASSERT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    tap(L + "Go");
    game.advance(1);
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(L + "Mouse"), object("Canvas/Level"));
  // The return has two stages: half a second after the failure the mouse has not moved at all and
  // Go is still locked; by 1.1 s the effect is gone, the mouse is at the start and Go answers
  // again.
  const engine::Vec3 stopped = runner();
  game.advance(0.5);
  EXPECT_EQ(runner().x, stopped.x);
  EXPECT_FALSE(interactable(L + "Go"));
  game.advance(0.6);
  EXPECT_TRUE(wrong().empty());
  EXPECT_NEAR(runner().x, start.x, 0.01f);
  EXPECT_NEAR(runner().y, start.y, 0.01f);
  EXPECT_TRUE(interactable(L + "Go"));
  EXPECT_EQ(level().blockOpen, gates) << "the gates keep their states";
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

// The open gates decide each turn. With none open the mouse goes down at point 1 into Gate4; with
// 0 and 4 open it gets down to 8 and meets Wall1; with that wall off and 5 and 8 open as well, it
// goes on from 8 to 5 and reaches the cheese.
const RouteCase kRoutes[] = {
    {"RightThenStraightDown", {0, 1, 2, 5, 8}, {1, 2, 3, 4, 5, 9, 10, 14}, "Cheese"},
    {"RightThenRoundTheLoop", {0, 1, 2, 5, 6, 7}, {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14}, "Cheese"},
    {"AllShutDownIntoTheSideGate", {}, {1}, "Gate4"},
    {"OneOfTheFirstTwoShutGoesDown", {0, 4}, {1, 8}, "Wall1"},
    {"DownPastTheWallJoinsAtFive", {4, 5, 8}, {1, 8, 5, 9, 10, 14}, "Cheese", true},
    {"TheThirdGateShut", {0, 1}, {1, 2, 3}, "Gate2_vert"},
    {"StraightDownToTheCheeseHitsTheWall", {0, 1, 2, 3}, {1, 2, 3, 4, 5, 6}, "Wall2"},
    {"RightAtFiveIntoAShutGate", {0, 1, 2}, {1, 2, 3, 4, 5}, "Gate5_vert"},
    {"RoundTheLoopIntoAShutGate", {0, 1, 2, 5}, {1, 2, 3, 4, 5, 9, 10, 11}, "Gate6"},
    {"RoundTheLoopIntoTheLastShutGate", {0, 1, 2, 5, 6}, {1, 2, 3, 4, 5, 9, 10, 11, 12}, "Gate7_vert"},
};
INSTANTIATE_TEST_SUITE_P(Routes, Level135Route, ::testing::ValuesIn(kRoutes),
                         [](const auto& p) { return std::string(p.param.name); });

class Level135Test : public DragTest {
 protected:
  void SetUp() override { open("Betty235"); }
};

TEST_F(Level135Test, AGateTurnsOverHalfASecondAndATapAgainShutsIt) {
  // Angles are signed degrees about z. Both gates turn by +90, but from different rest angles, so
  // neither 0 nor 90 can stand for "open" in general.
  struct Turn {
    const char* gate;
    float shut, open;
  };
  auto click = sound("gate", 0.3);
  component<Level135>("Canvas/Level").blockSes = {"gate"};
  for (const Turn& t : {Turn{"Gate0_vert", 0, 90}, Turn{"Gate3", -90, 0}}) {
    SCOPED_TRACE(t.gate);
    const std::string g = L + t.gate;
    // Brings angles above 180 into the negative range, so 270 reads as -90 and can be compared
    // with Gate3's shut angle.
    auto angle = [&] {
      float z = object(g).transform().localEulerAngles().z;
      return z > 180 ? z - 360 : z;
    };
    auto& box = component<engine::BoxCollider2D>(g);
    EXPECT_NEAR(angle(), t.shut, 0.5f);
    tap(g + "/Hit");
    EXPECT_FALSE(box.enabled()) << "open at once";
    // Still one for the second gate: the first gate's last click lasts 0.3 s and has ended within
    // the 0.55 s waited after it.
    EXPECT_EQ(playing(click), 1);
    game.advance(0.2);
    EXPECT_GT(std::abs(angle() - t.shut), 5);
    tap(g + "/Hit");  // turned back halfway
    // The collider follows the chosen state, not the angle: it blocks again while the gate is
    // still turning back.
    EXPECT_TRUE(box.enabled());
    game.advance(0.55);
    EXPECT_NEAR(angle(), t.shut, 0.5f);
    tap(g + "/Hit");
    game.advance(0.55);
    EXPECT_NEAR(angle(), t.open, 0.5f);
  }
}

TEST_F(Level135Test, AGateShutOnTheStoppedMouseFailsNothingMore) {
  // With only the first two gates open the mouse stops at Gate2_vert, as in the TheThirdGateShut
  // route.
  for (const char* g : {"Gate0_vert", "Gate1_vert"}) tap(L + g + "/Hit");
  tap(L + "Go");
  for (int f = 0; f < 600 && wrong().empty(); ++f) game.frames(1);
  ASSERT_EQ(wrong().size(), 1u) << "stopped at the third gate";
  // Shutting the gate switches its collider on again where the mouse stands, which must not count
  // as a second failure or delay the return to the start.
  tap(L + "Gate2_vert/Hit");  // open, then shut on the mouse again
  tap(L + "Gate2_vert/Hit");
  game.advance(0.5);
  EXPECT_EQ(wrong().size(), 1u);
  game.advance(0.6);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(interactable(L + "Go"));
  EXPECT_EQ(component<Level135>("Canvas/Level").blockOpen,
            (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
  game.advance(2);
  EXPECT_TRUE(wrong().empty()) << "the mouse waits at the start for Go";
}

}  // namespace level135_test
