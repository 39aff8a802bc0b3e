// The bugged room: each microphone found is ringed once, and the last one found wins a second later.
#include <gtest/gtest.h>

#include <string>

#include "levels/level_fixture.h"
#include "levels/stories/agent/agent5.h"

namespace agent5_test {

using level_test::LevelTest;

// Taps microphones by number and follows count, the rings and the recorded win. A microphone and
// its ring share an index from 1 to 5, and find() gives each tap two frames to act before anything
// is checked.
class Agent5Test : public LevelTest {
 public:
  Agent5Test() { open("Agent5"); }
  static std::string mic(int i) { return "Canvas/Level/Mic" + std::to_string(i); }
  static std::string ring(int i) { return "Canvas/Level/Ring" + std::to_string(i); }
  void find(int i) {
    tap(mic(i));
    game.frames(2);
  }
};

TEST_F(Agent5Test, EveryMicrophoneFoundWinsOnceASecondAfterTheLast) {
  for (int i = 1; i <= 4; ++i) find(i);
  EXPECT_EQ(component<Agent5>("Canvas/Level").count, 4);
  game.advance(3);
  EXPECT_TRUE(correct().empty()) << "one still hides";
  find(5);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(object(ring(i)).activeSelf()) << i;
  // The two steps bracket the delay: no win yet 0.9 s after the last find, a win by about 1.1 s.
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  EXPECT_FALSE(correct().empty());
  find(5);  // found things no longer answer
  find(1);
  // Seven taps have been made by now, but the two repeated ones add nothing.
  EXPECT_EQ(component<Agent5>("Canvas/Level").count, 5);
  EXPECT_GT(runUntilPassed(), 2.5);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent5Test, AFoundMicrophoneTappedAgainCountsOnce) {
  find(2);
  find(2);
  find(2);
  EXPECT_EQ(component<Agent5>("Canvas/Level").count, 1);
  EXPECT_TRUE(object(ring(2)).activeSelf());
  EXPECT_FALSE(object(ring(1)).activeSelf());
  game.advance(5);
  EXPECT_EQ(passes(), 0);
}

}  // namespace agent5_test
