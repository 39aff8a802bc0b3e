// Level156 through its scene: nothing can be tapped while the clown
// shuffles; a cup lifted before the clown was tapped is wrong and he
// shuffles again; after the clown, the third lifted cup wins.
#include "levels/main/1xx/level156.h"

#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/animation/animator.h"
#include "levels/drag_fixture.h"

namespace level156_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// Seconds that the clown's shuffle lasts, during which cups and clown ignore taps; shuffled()
// waits 0.1 s more so that both can be tapped.
constexpr float kShuffle = 2.4f;
constexpr float kRestY = -150;

// Cups are numbered from 1 to 3, as the loops below count them.
std::string Cup(int i) { return L + "Cup" + std::to_string(i); }

class Level156Test : public DragTest {
 protected:
  void SetUp() override { open("Betty256"); }
  Level156& level() { return component<Level156>("Canvas/Level"); }
  bool tappable(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  float y(const std::string& path) { return anchored(path).y; }
  void shuffled() { game.advance(kShuffle + 0.1); }
};

TEST_F(Level156Test, NothingCanBeTappedWhileTheClownShuffles) {
  game.advance(1);
  tap(Cup(1));
  tap(L + "Clown");
  game.advance(1);
  // A lifted cup stands at 13, which is 163 above its rest, so a tolerance of 80 allows for the
  // shuffle's own movement but not for a lift.
  EXPECT_NEAR(y(Cup(1)), kRestY, 80) << "still in the shuffle, not lifted";
  EXPECT_FALSE(level().buruned);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(sprite(L + "Clown"), "emoji:🤡");
  game.advance(0.5);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tappable(Cup(i))) << i;
  EXPECT_TRUE(tappable(L + "Clown"));
}

TEST_F(Level156Test, ACupLiftedBeforeTheClownIsWrongAndHeShufflesAgain) {
  shuffled();
  tap(Cup(2));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(tappable(Cup(i))) << "every cup is held still";
  EXPECT_FALSE(tappable(L + "Clown"));
  // The lift takes about half a second and the wrong effect comes about half a second after it:
  // none at 0.55 s, one at 1.05 s.
  game.advance(0.55);
  EXPECT_NEAR(y(Cup(2)), 13, 0.5f);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.5);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object("Canvas/Level"));
  game.advance(1.1);  // the effect has gone: a new shuffle
  EXPECT_TRUE(wrong().empty());
  // The animator must be running its "anim" state again, with the count back at 0, or the cups
  // would stay where the lift left them.
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").enabled());
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").isInState("anim"));
  EXPECT_EQ(level().count, 0);
  EXPECT_NEAR(y(Cup(2)), kRestY, 80) << "back on the table";
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(tappable(Cup(i))) << i;
  shuffled();
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tappable(Cup(i))) << i;
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level156Test, AfterTheClownTheThirdLiftedCupWinsOneAndAHalfSecondsLater) {
  auto honk = sound("honk", 0.5);
  // Names the test clip as the clown's sound before he is tapped, so that playing(honk) can count
  // it.
  level().palyacoSound = {"honk"};
  shuffled();
  tap(L + "Clown");
  EXPECT_EQ(sprite(L + "Clown"), "emoji:🤹");
  EXPECT_EQ(playing(honk), 1);
  tap(L + "Clown");
  EXPECT_EQ(playing(honk), 1) << "the clown is tapped once";
  tap(Cup(3));
  EXPECT_FALSE(tappable(Cup(3)));
  // Before the clown was tapped one lift locked every cup; now the others must stay open, as three
  // lifts are needed.
  EXPECT_TRUE(tappable(Cup(1))) << "only the lifted cup is held";
  EXPECT_FALSE(tappable(L + "Clown"));
  tap(Cup(1));
  // As long as the wait before a win, so a win given for two cups would show here.
  game.advance(1.5);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty()) << "two cups are not enough";
  tap(Cup(2));
  // 1.45 s is just short of the 1.5 s wait counted from the third lift, and the 0.1 s below passes
  // it.
  game.advance(1.45);
  EXPECT_TRUE(correct().empty());
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(y(Cup(i)), 13, 0.5f) << i;
  game.advance(0.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Cups and clown are used up, so late taps must bring neither a second win nor a wrong effect.
  tap(Cup(2));
  tap(L + "Clown");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

}  // namespace level156_test
