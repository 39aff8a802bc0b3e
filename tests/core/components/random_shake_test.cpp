/*
 * Checks that a shake repeats for as long as nobody kills its tween by id, and that it stays
 * within its strength. Each case sets up a held object, releases it, runs 0.6 s, may kill the
 * shake, and runs on to 2 s. The distance from the starting position is recorded in each frame, so
 * both the movement and the final rest can be judged.
 */
#include "core/components/random_shake.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/tween/tween_system.h"

namespace {

using engine::Vec3;

// Kill leaves the object where the shake had brought it, while KillWithCompletion finishes the
// tween first and so puts it back.
enum class Stop { None, Kill, KillWithCompletion };

struct ShakeCase {
  const char* name;
  float duration;
  Stop stop;  // by id, 0.6 s in
  bool shakingAtEnd;
};

void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }

class RandomShakeRuns : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(RandomShakeRuns, OneShakeAfterAnotherUntilKilledById) {
  const ShakeCase& c = GetParam();
  engine::Context ctx;
  auto& tweens = engine::tween::TweenSystem::of(ctx);
  engine::LogCapture log;
  // Held until duration and id are set, because the shake starts with the values it finds on
  // release.
  engine::GameObject& g = ctx.createHeldObject("Eye");
  const Vec3 base{10, 20, 0};
  g.transform().setLocalPosition(base);
  auto& shake = g.addComponent<RandomShake>();
  shake.duration = c.duration;
  shake.id = "jitter";
  ctx.release(g);

  float farthest = 0;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ctx.step(1.0f / 60);
      Vec3 d = g.transform().localPosition() - base;
      farthest = std::max(farthest, d.length());
    }
  };
  // 36 frames are 0.6 s, so with 0.25 s per shake the kill comes in the middle of the third one.
  frames(36);
  if (c.stop == Stop::Kill) tweens.kill("jitter");
  if (c.stop == Stop::KillWithCompletion) tweens.kill("jitter", true);
  Vec3 whenStopped = g.transform().localPosition();
  frames(84);  // 2 s in all: eight shakes of 0.25 s

  EXPECT_EQ(tweens.isTweening("jitter"), c.shakingAtEnd);
  if (c.duration > 0) {
    EXPECT_GT(farthest, 0);
    // x and y can each be off by up to the strength, so the distance can reach the square root of
    // 2 times it; 1.4143 is that, rounded up.
    EXPECT_LE(farthest, shake.strength * 1.4143f);
  } else {
    EXPECT_EQ(farthest, 0);
    EXPECT_EQ(log.count("no shaking"), 1);
  }
  if (c.stop == Stop::Kill) {
    EXPECT_EQ(g.transform().localPosition(), whenStopped);
  }
  if (c.stop == Stop::KillWithCompletion) {
    Vec3 d = g.transform().localPosition() - base;
    EXPECT_LT(d.length(), 1e-4);  // completed: back where it started
  }
}

// Completing a shake normally leads to the next one. The completion case makes sure that a kill
// which completes the tween doesn't set off another round.
INSTANTIATE_TEST_SUITE_P(Table, RandomShakeRuns,
                         ::testing::Values(ShakeCase{"RunsOnPastItsDuration", 0.25f, Stop::None, true},
                                           ShakeCase{"KillingStopsItForGood", 0.25f, Stop::Kill, false},
                                           ShakeCase{"KillingWithCompletionDoesNotRestartIt", 0.25f,
                                                     Stop::KillWithCompletion, false},
                                           ShakeCase{"ZeroDurationShakesNothing", 0, Stop::None, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
