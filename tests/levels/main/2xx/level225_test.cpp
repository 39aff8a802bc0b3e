// Level225 through its scene: five taps on the cloud make it rain; once the
// drifting rain has passed the boy he holds up his umbrella, and only then
// does the llama's spit hit him. A spit before that misses and comes back.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level225.h"
#include "levels/drag_fixture.h"

namespace level225_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cloud = L + "Sky/Cloud";
const std::string Rain = L + "Sky/Rain";
const std::string Spit = L + "Spit";
const std::string Boy = L + "Boy";
const std::string Lama = L + "Lama";

const char* const kBoyStart = "emoji:🧍🌂";
const char* const kUmbrella = "emoji:🧍☂️";
const char* const kSpatOn = "emoji:🤢☂️";

class Level225Test : public DragTest {
 protected:
  void tapCloud(int n) {
    for (int i = 0; i < n; ++i) {
      tap(Cloud);
      game.frames(1);
    }
  }
  // Frames until the boy holds up his umbrella (at most seconds).
  bool untilUmbrella(float seconds = 6) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && sprite(Boy) != kUmbrella; ++i) game.frames(1);
    return sprite(Boy) == kUmbrella;
  }
  // A spit that misses: to the grass in front of the boy in 0.7 s, then gone
  // and back at the llama's mouth, and nothing else changes.
  void expectMiss(const std::string& boySprite) {
    engine::Vec3 start = world(Spit);
    tap(Lama);
    game.frames(1);
    EXPECT_TRUE(object(Spit).activeSelf());
    game.advance(0.3f);
    EXPECT_GT(world(Spit).x, start.x + 10);  // on its way
    game.advance(0.45f);
    EXPECT_FALSE(object(Spit).activeSelf());
    EXPECT_NEAR(world(Spit).x, start.x, 0.01f);
    EXPECT_NEAR(world(Spit).y, start.y, 0.01f);
    EXPECT_EQ(sprite(Boy), boySprite);
    EXPECT_EQ(sprite(Lama), "emoji:🦙");
    game.advance(1.2f);
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(wrong().empty());
  }
};

// Taps on the cloud: taps 1 to 5 show the sprites 1 to 5, the fifth starts
// the rain; later taps only sound.
struct TapCase {
  const char* name;
  int taps;
  const char* cloudSprite;
  bool rains;
};

class Level225Taps : public Level225Test, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Level225Taps, EachTapDarkensTheCloudUntilItRains) {
  const TapCase& c = GetParam();
  auto thunder = sound("level225_cloud", 5);
  open("SmithJoe325");
  EXPECT_EQ(sprite(Cloud), "cloud_0");
  tapCloud(c.taps);
  EXPECT_EQ(sprite(Cloud), c.cloudSprite);
  EXPECT_EQ(object(Rain).activeSelf(), c.rains);
  EXPECT_EQ(playing(thunder), c.taps);
  // Without rain the boy never opens his umbrella, and a spit misses.
  if (!c.rains) {
    game.advance(5);
    EXPECT_EQ(sprite(Boy), kBoyStart);
    expectMiss(kBoyStart);
  }
}

INSTANTIATE_TEST_SUITE_P(Taps, Level225Taps,
                         ::testing::Values(TapCase{"One", 1, "cloud_1", false},
                                           TapCase{"Four", 4, "cloud_4", false},
                                           TapCase{"Five", 5, "cloud_5", true},
                                           TapCase{"SevenOnlySoundMore", 7, "cloud_5", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level225Test, TheUmbrellaGoesUpOnceTheRainHasPassedTheBoy) {
  auto up = sound("level225_umbrella", 5);
  open("SmithJoe325");
  tapCloud(5);
  float ref = world(L + "RainRef").x;
  // The rain drifts towards the boy; until it is past him he keeps dodging.
  game.advance(0.5f);
  EXPECT_LT(world(Rain).x, ref);
  expectMiss(kBoyStart);
  EXPECT_LT(world(Rain).x, ref);
  ASSERT_TRUE(untilUmbrella());
  EXPECT_GT(world(Rain).x, ref);
  game.frames(1);
  EXPECT_LT(world(Rain).x - ref, 10);  // at once, not some time later
  EXPECT_EQ(playing(up), 1);
  // Set once: the rain going on past him raises nothing more.
  game.advance(2);
  EXPECT_EQ(playing(up), 1);
  EXPECT_EQ(sprite(Boy), kUmbrella);
}

struct HitCase {
  const char* name;
  int lamaTaps;  // taps on the llama while the spit is on its way
};

class Level225Hits : public Level225Test, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Level225Hits, UnderHisUmbrellaTheSpitHitsHimAndTheLevelPassesOnce) {
  const HitCase& c = GetParam();
  auto angry = sound("level225_angry", 5), spitting = sound("level225_spit", 0.5);
  open("SmithJoe325");
  tapCloud(5);
  ASSERT_TRUE(untilUmbrella());
  tap(Lama);
  double spat = game.ctx().time().time;
  auto runTo = [&](double t) {
    while (game.ctx().time().time - spat < t) game.frames(1);
  };
  game.frames(1);
  for (int i = 1; i < c.lamaTaps; ++i) {
    tap(Lama);
    game.frames(1);
  }
  EXPECT_EQ(playing(spitting), 1);
  runTo(0.6);
  EXPECT_EQ(sprite(Boy), kUmbrella);
  runTo(0.75);
  EXPECT_NEAR(world(Spit).x, world(L + "SpitHit").x, 0.01f);
  EXPECT_NEAR(world(Spit).y, world(L + "SpitHit").y, 0.01f);
  EXPECT_EQ(sprite(Boy), kSpatOn);
  EXPECT_EQ(sprite(Lama), "emoji:😆🦙");
  EXPECT_EQ(playing(angry), 1);
  runTo(1.65);
  EXPECT_TRUE(correct().empty());
  runTo(1.8);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // After the hit the llama is ignored and the cloud only sounds.
  tap(Lama);
  tapCloud(2);
  game.advance(1.5f);
  EXPECT_EQ(playing(spitting), 0);
  EXPECT_EQ(sprite(Cloud), "cloud_5");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Hits, Level225Hits,
                         ::testing::Values(HitCase{"OneTap", 1}, HitCase{"TappedAgainInFlight", 3}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level225_test
