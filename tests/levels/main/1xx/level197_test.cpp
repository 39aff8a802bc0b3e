// Level197 through its scene: the bucket poured on the dog makes it wet, and
// shaking the phone then makes it shake itself dry and wins.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/animation/animator.h"
#include "levels/main/1xx/level197.h"
#include "levels/drag_fixture.h"

namespace level197_test {

using level_test::DragTest;
using level_test::ShakeCase;

const std::string L = "Canvas/Level/";
const std::string Bucket = L + "Bucket";
const std::string Dog = L + "Dog";

class Level197Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness297"); }
  Level197& level() { return component<Level197>("Canvas/Level"); }
  engine::Animator& anim() { return component<engine::Animator>("Canvas/Level"); }
  bool pour() { return slideUntil(Bucket, Dog, [this] { return level().asd; }); }
  void hardShake() { playShake({"Hard", 4, true}); }
  // A shake at once, without playShake's two seconds of lying still first.
  void quickShake() {
    game.input().shake(0.25f, 4);
    game.advance(0.3);
  }
  // Poured, and the pour's animation over.
  void wetDog() {
    ASSERT_TRUE(pour());
    game.advance(1.3);
    ASSERT_EQ(level().state, 2);
  }
};

TEST_F(Level197Test, PouringThenShakingDriesTheDogAndWinsASecondAfterTheShake) {
  auto pourClip = sound("kova", 0.5), shakeClip = sound("silkelenme", 0.5), drips = sound("damla", 0.5);
  level().kovaSound.name = "kova";
  level().silkelenmeSound.name = "silkelenme";
  level().damlaSound.name = "damla";

  ASSERT_TRUE(pour());
  // The bucket is dropped and hidden while the water pours.
  EXPECT_FALSE(component<DraggableItem>(Bucket).dragging);
  EXPECT_FALSE(object(Bucket).activeSelf());
  EXPECT_FALSE(component<TriggerEmitter>(Bucket).enabled());
  EXPECT_TRUE(anim().isInState("state2"));
  EXPECT_EQ(playing(pourClip), 1);
  EXPECT_EQ(level().state, 1);
  game.advance(1.0);
  EXPECT_EQ(playing(drips), 1);
  // At the end of the pour the empty bucket is back, beside the dog.
  game.advance(0.3);
  EXPECT_EQ(level().state, 2);
  EXPECT_TRUE(object(Bucket).activeSelf());
  EXPECT_EQ(sprite(Bucket), "emoji:🪣");
  EXPECT_FALSE(object(Bucket + "/Water").activeSelf());
  EXPECT_TRUE(object(Dog + "/Dog3").activeSelf());

  hardShake();
  EXPECT_EQ(level().state, 3);
  EXPECT_TRUE(anim().isInState("state4"));
  EXPECT_EQ(playing(shakeClip), 1);
  // The shake's event ends it: dry dog, animator off, the win a second on.
  while (level().state != 4 && game.ctx().time().time < 20) game.frames(1);
  const double dried = game.ctx().time().time;
  EXPECT_FALSE(anim().enabled());
  EXPECT_FALSE(object(Dog + "/Dog3").activeSelf());
  EXPECT_TRUE(object(Dog + "/Dog4").activeSelf());
  EXPECT_TRUE(correct().empty());
  while (correct().empty() && game.ctx().time().time - dried < 2) game.frames(1);
  EXPECT_NEAR(game.ctx().time().time - dried, 1, 2.5 / 60);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Shaking again after the win changes nothing.
  hardShake();
  EXPECT_EQ(level().state, 4);
  expectPassesOnce();
}

TEST_F(Level197Test, ShakingBeforeTheDogIsWetDoesNothing) {
  hardShake();
  EXPECT_EQ(level().state, 1);
  EXPECT_TRUE(anim().isInState("state1"));
  // Nor while the water is still pouring.
  ASSERT_TRUE(pour());
  game.advance(0.3);
  quickShake();
  EXPECT_EQ(level().state, 1);
  EXPECT_TRUE(anim().isInState("state2"));
  game.advance(1);
  EXPECT_EQ(level().state, 2);
  EXPECT_TRUE(anim().isInState("state2"));
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level197Test, ASecondShakeWhileTheDogShakesDoesNotStartItAgain) {
  wetDog();
  hardShake();
  ASSERT_EQ(level().state, 3);
  game.advance(0.3);
  const double into = anim().stateTime();
  quickShake();
  EXPECT_EQ(level().state, 3);
  EXPECT_GE(anim().stateTime(), into);
  expectPassesOnce();
}

TEST_F(Level197Test, TheEmptyBucketDroppedOnTheDogAgainPoursNothing) {
  wetDog();
  drag(Bucket, Dog);
  game.advance(0.5);
  EXPECT_TRUE(anim().isInState("state2"));
  EXPECT_TRUE(anim().stateFinished());
  EXPECT_EQ(level().state, 2);
}

class Level197Shake : public Level197Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level197Shake, OnlyARealShakeDriesTheWetDog) {
  const ShakeCase& c = GetParam();
  wetDog();
  playShake(c);
  EXPECT_EQ(level().state, c.fires ? 3 : 2);
  game.advance(3);
  EXPECT_EQ(correct().size(), c.fires ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Readings, Level197Shake, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level197_test
