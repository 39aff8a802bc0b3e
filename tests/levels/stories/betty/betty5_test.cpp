// Sleeping Betty: the frog held down four seconds swells into one that can be
// dragged, and its kiss wakes her; a release starts the hold over.
#include <gtest/gtest.h>

#include <vector>

#include "levels/drag_fixture.h"

namespace betty5_test {

using level_test::DragTest;

constexpr const char* kFrog = "Canvas/Level/Frog";
constexpr const char* kBig = "Canvas/Level/FrogBig";

class Betty5Test : public DragTest {
 public:
  using DragTest::drag;
  Betty5Test() { open("Betty5"); }
  // Held for frames frames, the press's own frame included.
  void hold(int frames) {
    press(kFrog);
    game.frames(frames - 1);
  }
  bool swollen() { return object(kBig).activeSelf(); }
};

TEST_F(Betty5Test, TheSwollenFrogsKissWakesHerAndPassesOnce) {
  hold(241);
  release();
  ASSERT_TRUE(swollen());
  EXPECT_FALSE(object(kFrog).activeSelf());
  drag(kBig, "Canvas/Level/Betty/bettyTrig");
  EXPECT_TRUE(object("Canvas/Level/Betty/Kissing").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Betty/Asleep").activeSelf());
  EXPECT_TRUE(object("Canvas/Level/Betty/Awake").activeSelf());
  expectPassesOnce();
}

TEST_F(Betty5Test, TheSmallFrogCannotBeDraggedToHer) {
  drag(kFrog, "Canvas/Level/Betty/bettyTrig");
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  EXPECT_FALSE(object("Canvas/Level/Betty/Awake").activeSelf());
}

// Holds in frames of 1/60 s, each released but the last; what the frog shows
// then. Half of the four seconds shows the swelling look, the whole of them
// (its end included) turns it, and a release starts the count from zero.
struct HoldCase {
  const char* name;
  std::vector<int> holds;
  const char* sprite;  // of the small frog
  bool swollen;
};

TEST_F(Betty5Test, HoldingTheFrog) {
  const HoldCase kCases[] = {
      {"JustShortOfHalf", {119}, "emoji:🐸", false},
      {"ExactlyHalf", {120}, "emoji:🤢", false},
      {"JustShortOfTheWhole", {239}, "emoji:🤢", false},
      {"ExactlyTheWhole", {240}, "emoji:🤢", true},
      {"ThreeSecondsTwice", {180, 180}, "emoji:🤢", false},
  };
  for (const HoldCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Betty5");
    game.frames(1);
    for (size_t i = 0; i < c.holds.size(); ++i) {
      hold(c.holds[i]);
      if (i + 1 < c.holds.size()) {
        release();
        EXPECT_EQ(sprite(kFrog), "emoji:🐸") << "a release shows the frog as it was";
      }
    }
    EXPECT_EQ(sprite(kFrog), c.sprite);
    EXPECT_EQ(swollen(), c.swollen);
    release();
  }
}

}  // namespace betty5_test
