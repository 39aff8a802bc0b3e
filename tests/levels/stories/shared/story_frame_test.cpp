// The story level frame played through its test scene: the fail road of
// LevelBase and what outlives a reload, the drop-on-target name test and
// the win road's first frame.
#include <string>

#include "levels/stories/shared/story_fixture.h"

using story_test::FrameLevel;
using story_test::StoryTest;

namespace story_frame_test {

constexpr double kFrame = harness::Game::kStep;

struct SecondWrongCase {
  const char* name;
  double after;  // seconds from the first wrong answer to the second
};

class SecondWrong : public StoryTest, public ::testing::WithParamInterface<SecondWrongCase> {};

// Fail is Res with 2 s; the wrong effect runs 1 s; then the scene reloads.
TEST_P(SecondWrong, ChangesNothingOfTheFailRoad) {
  game.input().tap("Canvas/Level/Fail");
  const double failedAt = now();
  ASSERT_TRUE(level().resetted);
  game.advance(GetParam().after);
  game.input().tap("Canvas/Level/Fail");
  EXPECT_EQ(level().resCalls, 2);

  game.advance(failedAt + 2 - 3 * kFrame - now());
  EXPECT_EQ(effects("WrongEffect"), 0);
  game.advance(6 * kFrame);
  ASSERT_EQ(effects("WrongEffect"), 1);
  EXPECT_EQ(effect("WrongEffect")->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_EQ(reloads, 0);

  game.advance(1);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(game.activeScene(), "StoryFrame");
  EXPECT_FALSE(level().resetted);
  game.advance(4);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frame, SecondWrong,
                         ::testing::Values(SecondWrongCase{"InQuickSuccession", 2 * kFrame},
                                           SecondWrongCase{"DuringTheDelayOfTheFirst", 1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(StoryTest, TheLevelsOwnDelaysDieWithTheReloadAndItsSoundsPlayOn) {
  auto cry = clip("cry", 5), echo = clip("echo", 1);
  level().cry = cry;
  level().echo = echo;
  const double loadedAt = now();
  game.input().tap("Canvas/Level/Fail");
  const double failedAt = now();
  EXPECT_TRUE(playing(cry));

  // Res's 2 s and the effect's 1 s: the scene loads afresh at 3 s, before
  // the old level's own delay and routine (4 s after its load) are due.
  game.advance(failedAt + 3.2 - now());
  ASSERT_EQ(reloads, 1);
  EXPECT_TRUE(playing(cry)) << "a one-shot sound is not stopped by the reload";
  EXPECT_FALSE(playing(echo));
  game.advance(failedAt + 3.7 - now());
  EXPECT_TRUE(playing(echo)) << "a delayed sound is timed on the audio manager";

  game.advance(loadedAt + 6.5 - now());
  EXPECT_EQ(FrameLevel::lateRuns.get(), 0);
  // The fresh level's own are due 4 s after the reload, and do run.
  game.advance(failedAt + 7.5 - now());
  EXPECT_EQ(FrameLevel::lateRuns.get(), 2);
}

TEST(StoryFrameStatics, KeepTheirValueOverReloadsAndEndWithTheGame) {
  {
    harness::Game game(story_test::frameOptions());
    game.loadScene("StoryFrame");
    game.frames(1);
    EXPECT_EQ(FrameLevel::loads.get(), 1);
    GameManager::LoadScene("StoryFrame");
    game.frames(2);
    EXPECT_EQ(FrameLevel::loads.get(), 2);
  }
  harness::Game next(story_test::frameOptions());
  EXPECT_EQ(FrameLevel::loads.get(), 0);
  next.loadScene("StoryFrame");
  next.frames(1);
  EXPECT_EQ(FrameLevel::loads.get(), 1);
}

TEST_F(StoryTest, APieceDroppedOnANameThatDiffersOnlyInLetterCaseDoesNotSnap) {
  auto snap = clip("snap", 1);
  AudioManager::instance()->sounds[SoundType::snap] = snap;
  engine::GameObject& piece = object("Canvas/Level/Piece");
  ASSERT_TRUE(level().placed);
  engine::GameObject& placed = *level().placed;

  game.input().drag({"Canvas/Level/Piece", "Canvas/Level/Rocks"}, 0.5f);
  game.frames(2);
  EXPECT_TRUE(piece.activeSelf());
  EXPECT_FALSE(placed.activeSelf());
  EXPECT_EQ(level().snaps, 0);
  EXPECT_FALSE(playing(snap));

  game.input().drag({"Canvas/Level/Piece", "Canvas/Level/rocks"}, 0.5f);
  game.frames(2);
  EXPECT_FALSE(piece.activeSelf());
  EXPECT_TRUE(placed.activeSelf());
  EXPECT_EQ(level().snaps, 1);
  EXPECT_TRUE(playing(snap));
}

TEST_F(StoryTest, WinWithNoDelayShowsItsEffectOnTheNextFrameAtTheEarliest) {
  level().Win(nullptr, 0);
  EXPECT_EQ(effects("CorrectEffect"), 0);
  game.frames(1);
  ASSERT_EQ(effects("CorrectEffect"), 1);
  EXPECT_EQ(effect("CorrectEffect")->gameObject().parent(), &object("Canvas/Level"));
  game.advance(3.1);
  EXPECT_EQ(passes(), 1);
}

}  // namespace story_frame_test
