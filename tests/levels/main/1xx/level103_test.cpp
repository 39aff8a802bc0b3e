// Level103 through its scene: three dirty glasses, each rubbed clean with a
// moving finger for 2 s; the third clean glass wins.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level103.h"
#include "levels/drag_fixture.h"

namespace level103_test {

using level_test::DragTest;

// Rubs the level's glasses with a simulated finger and reads the result from the level's timers
// and flags, the alpha of the dirt and the shine objects. A touch goes through down, then rub or
// rubWhile, then lift; clean runs the whole sequence for one glass. The touch helpers share
// centre_ and step_, which down sets, so rubbing has to follow a down. The tests cover the order
// of the glasses, a resting finger, the fade, progress kept between touches, and the two sounds.
const std::string L = "Canvas/Level/";

class Level103Test : public DragTest {
 protected:
  using DragTest::DragTest;
  static std::string glass(int k) { return L + "Glass" + std::to_string(k); }
  Level103& level() { return component<Level103>("Canvas/Level"); }
  // Any k other than 1 or 2 reads glass 3, here and in done().
  float timer(int k) { return k == 1 ? level().glass1Timer : k == 2 ? level().glass2Timer : level().glass3Timer; }
  bool done(int k) { return k == 1 ? level().glass1Done : k == 2 ? level().glass2Done : level().glass3Done; }
  float dirtAlpha(int k) { return component<engine::Image>(glass(k) + "/Dirt").color().a; }
  bool shines(int k) { return object(glass(k) + "/Shine").activeInHierarchy(); }

  // The finger down on glass k; it stays down until lift().
  void down(int k) {
    centre_ = at(glass(k));
    step_ = 0;
    game.input().touchDown(0, centre_);
    game.frames(1);
  }
  // Rubs frame by frame (10 pixels to and fro) while more() holds, at most
  // maxFrames.
  template <class More>
  void rubWhile(More more, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && more(); ++i) {
      // step_ lives on between calls within one touch, so the side keeps alternating and no frame
      // repeats the last point, which would count as resting. The first move after down is only 5
      // pixels, from the centre to +5; later ones are 10.
      game.input().touchMove(0, centre_ + engine::Vec2{(step_++ % 2) ? -5.0f : 5.0f, 0});
      game.frames(1);
    }
  }
  void rub(float seconds) {
    // Counts frames at 60 a second, rounded: 1.2 s gives 72 moves. The 600-frame cap of rubWhile
    // would cut anything above 10 s.
    int n = static_cast<int>(seconds * 60 + 0.5f);
    rubWhile([&n] { return n-- > 0; });
  }
  void lift() {
    game.input().touchUp(0);
    game.frames(1);
  }
  void clean(int k) {
    down(k);
    // If the glass never gets done, the loop gives up after 600 frames and the finger is still
    // lifted, so callers check done() themselves.
    rubWhile([this, k] { return !done(k); });
    lift();
  }

  engine::Vec2 centre_{};
  int step_ = 0;
};

class Level103Order : public Level103Test, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(Level103Order, EachGlassShinesWhenCleanAndTheThirdWinsOnce) {
  const auto& order = GetParam();
  open("Family203");
  for (int i = 0; i < 3; ++i) {
    int k = order[i];
    EXPECT_FALSE(shines(k));
    clean(k);
    EXPECT_TRUE(done(k));
    EXPECT_TRUE(shines(k));
    EXPECT_NEAR(dirtAlpha(k), 0, 1e-4);
    for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(shines(order[j]));
    // Two clean glasses must not win yet; the effect appears only with i == 2.
    EXPECT_EQ(correct().size(), i == 2 ? 1u : 0u);
  }
  EXPECT_TRUE(level().over);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // Rubbing on after the win changes nothing.
  down(order[0]);
  rub(1);
  lift();
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orders, Level103Order,
                         ::testing::Values(std::array<int, 3>{1, 2, 3}, std::array<int, 3>{3, 1, 2},
                                           std::array<int, 3>{2, 3, 1}),
                         [](const auto& i) {
                           return "Glass" + std::to_string(i.param[0]) + std::to_string(i.param[1]) +
                                  std::to_string(i.param[2]);
                         });

TEST_F(Level103Test, AFingerRestingOnAGlassNeverCleansIt) {
  open("Family203");
  down(2);
  // The finger's first frame jumps from where the pointer was; resting after
  // it adds nothing.
  float first = timer(2);
  // At most one frame's worth of rubbing, about 0.0167 s, may come from touching down.
  EXPECT_LE(first, 1.0f / 60 + 1e-4f);
  game.advance(3);
  EXPECT_EQ(timer(2), first);
  EXPECT_GT(dirtAlpha(2), 0.99f);
  lift();
  EXPECT_FALSE(done(2));
}

TEST_F(Level103Test, TheDirtFadesWithRubbingAloneAndTheGlassIsDoneOnTheFirstRubbingFrameAfterTwoSeconds) {
  open("Family203");
  down(1);
  rubWhile([this] { return timer(1) < 1.0f; });
  EXPECT_NEAR(dirtAlpha(1), (2 - timer(1)) / 2, 1e-4);
  // The loop can overshoot 1 s by a frame: a timer of 1.017 gives an alpha of about 0.49, within
  // the tolerance.
  EXPECT_NEAR(dirtAlpha(1), 0.5f, 0.02f);
  // Stops a hair short of 2 s, as summed float frame times need not land on 2 exactly.
  rubWhile([this] { return timer(1) < 2.0f - 1e-3f; });
  EXPECT_FALSE(done(1));
  EXPECT_NEAR(dirtAlpha(1), 0, 0.01f);
  // Resting now changes nothing; the next moving frames finish it.
  float before = timer(1);
  game.advance(1);
  EXPECT_EQ(timer(1), before);
  EXPECT_FALSE(done(1));
  rubWhile([this] { return !done(1); }, 3);
  EXPECT_TRUE(done(1));
  EXPECT_GT(timer(1), 2);
  EXPECT_LE(timer(1), 2 + 1.0f / 60 + 1e-3f);
  EXPECT_TRUE(shines(1));
}

TEST_F(Level103Test, RubbingTimeAndFadedDirtSurviveLettingGo) {
  open("Family203");
  down(3);
  rub(1.2f);
  lift();
  float kept = timer(3);
  float alpha = dirtAlpha(3);
  EXPECT_GT(kept, 1.1f);
  game.advance(2);
  EXPECT_EQ(timer(3), kept);
  EXPECT_EQ(dirtAlpha(3), alpha);
  down(3);
  rubWhile([this] { return !done(3); });
  // With more than 1.1 s kept, under 0.9 s is left; one frame of overshoot makes it about 0.92.
  EXPECT_LT(timer(3) - kept, 0.95f);
  lift();
  EXPECT_TRUE(shines(3));
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level103Test, TheRubbingLoopPlaysWhileAGlassIsPressedAndTheLevelSoundWhenOneIsClean) {
  open("Family203");
  // The clip outlasts the half second of rubbing, so its silence after lift() means it was
  // stopped, not that it ran out.
  auto rubbing = sound("rubbing", 5);
  auto ding = sound("ding", 0.5);
  component<engine::AudioSource>(L + "RubSound").setClip(rubbing);
  component<engine::AudioSource>("Canvas/Level").setClip(ding);
  down(1);
  EXPECT_EQ(playing(rubbing), 1);
  rub(0.5f);
  lift();
  EXPECT_EQ(playing(rubbing), 0);
  EXPECT_EQ(playing(ding), 0);
  clean(2);
  EXPECT_EQ(playing(ding), 1);
}

}  // namespace level103_test
