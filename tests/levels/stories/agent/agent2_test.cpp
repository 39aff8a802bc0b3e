// The parcel bomb: shut in the safe before its fuse ends it goes off inside and wins; anywhere else it explodes once
// and the level reloads.
#include <gtest/gtest.h>

#include <functional>

#include "levels/drag_fixture.h"

namespace agent2_test {

using level_test::DragTest;

// Plays the parcel and the safe by taps and drags and checks where the bomb goes off. safe() both
// opens and shuts the door, so the number of calls decides its state: one leaves it open, two
// leave it shut. The plays start with unwrap(), and bombIn() follows a tap that opened the safe.
class Agent2Test : public DragTest {
 public:
  Agent2Test() { open("Agent2"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void unwrap() {
    tap("Canvas/Level/Package");
    game.frames(2);
  }
  void safe() {
    tap("Canvas/Level/Safe");
    game.frames(2);
  }
  void bombIn() { drag("Canvas/Level/Bomb", "Canvas/Level/Safe/safe"); }
  void bombOut() { drag("Canvas/Level/Bomb", "Canvas/Level/Calm"); }
};

TEST_F(Agent2Test, TheBombShutInTheSafeGoesOffInsideAndWinsOnce) {
  unwrap();
  safe();
  bombIn();
  safe();
  EXPECT_FALSE(shown("Canvas/Level/Bomb"));
  game.advance(3);
  EXPECT_FALSE(shown("Canvas/Level/Explosion"));
  EXPECT_TRUE(shown("Canvas/Level/Calm"));
  safe();  // opened after the fuse: the bomb stays inside
  EXPECT_FALSE(shown("Canvas/Level/Bomb"));
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

// play holds just the moves after unwrap(), so the empty one leaves the bomb lying where it was
// unwrapped.
struct LostCase {
  const char* name;
  std::function<void(Agent2Test&)> play;
};

TEST_F(Agent2Test, ABombLeftOutExplodesOnceAndTheLevelReloads) {
  const LostCase kCases[] = {
      {"LeftBeside", [](Agent2Test&) {}},
      {"ShutWithoutIt", [](Agent2Test& t) {
         t.safe();
         t.safe();
       }},
      {"OpenedAgain", [](Agent2Test& t) {
         t.safe();
         t.bombIn();
         t.safe();
         // The first tap opens, the second shuts the bomb in, and this third one exposes it again
         // before the fuse ends, unlike the winning play, which reopens the safe afterwards.
         t.safe();
       }},
      {"TakenOutBeforeShutting",
       [](Agent2Test& t) {
         t.safe();
         t.bombIn();
         t.bombOut();
         // Shuts an empty safe: having been inside once does not count.
         t.safe();
       }},
  };
  for (const LostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Agent2");
    game.frames(1);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    unwrap();
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 5));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    EXPECT_TRUE(shown("Canvas/Level/Package")) << "the level starts afresh";
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace agent2_test
