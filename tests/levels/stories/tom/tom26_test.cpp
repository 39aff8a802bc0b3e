// Tom26 through its scene: the gorilla bounced off the mushroom knocks the
// lion over, the snake poked out of its bush frightens it off, and four
// apples fed to the boar make the fart that fells it; four apples too early
// only bring the fart, and every apple comes back.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/stories/tom/tom_test.h"

namespace {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Gorilla = Level + "/Gorilla", Mushroom = Level + "/mushroomTrig";
const std::string Lion = Level + "/lion", Stick = Level + "/Stick", Bush = Level + "/snakeTrig", Boar = Level + "/boar";

class Tom26Test : public TomTest {
 protected:
  void SetUp() override {
    open("Tom26");
    gorillaStart = anchored(Gorilla);
    stickStart = anchored(Stick);
    for (int i = 0; i < 5; ++i) appleStart[i] = anchored(apple(i));
  }
  static std::string apple(int i) { return Level + "/Apple" + std::to_string(i + 1); }
  bool lionAt(const std::string& place) {
    return (anchored(Lion) - anchored(Level + "/" + place)).length() < 0.5f;
  }
  // The gorilla let go on the mushroom: it jumps onto it and flies at the
  // lion, which is knocked over.
  void bounce() {
    drag(Gorilla, Mushroom);
    EXPECT_FALSE(dragEnabled(Gorilla));
    EXPECT_TRUE(runUntil([&] { return lionAt("LionPos2"); }, 5));
    game.advance(0.05f);
  }
  // The stick slid at the bush until the bush takes it; false when it never does.
  bool poke() {
    const bool took = slideUntil(Stick, Bush, [&] { return !component<TriggerEmitter>(Stick).enabled(); });
    game.advance(0.6f);
    return took;
  }
  // After the poke: the snake out, the lion fled to its third place.
  void frightenedOff() {
    EXPECT_TRUE(object(Level + "/LionScared").activeSelf());
    EXPECT_FALSE(object(Lion).activeSelf());
    game.advance(1);
    EXPECT_TRUE(object(Lion).activeSelf());
    EXPECT_EQ(sprite(Lion), "emoji:🙀");
    EXPECT_TRUE(runUntil([&] { return lionAt("LionPos3"); }, 1.1));
    game.advance(0.05f);
  }
  // Apples first .. first + n - 1 slid into the boar's mouth, each eaten.
  void feed(int n, int first = 0) {
    for (int i = first; i < first + n; ++i) {
      ASSERT_TRUE(slideUntil(apple(i), Boar, [&] { return !dragEnabled(apple(i)); }));
      game.advance(0.55f);
    }
  }
  float fartScale() { return object(Level + "/Fart").transform().localScale().x; }
  engine::Vec2 gorillaStart, stickStart, appleStart[5];
};

TEST_F(Tom26Test, TheBumpTheFrightAndTheFartInTurnFellTheLionOnce) {
  bounce();
  EXPECT_NEAR(object(Lion).transform().localEulerAngles().z, 0, 0.5f);  // a whole turn
  ASSERT_TRUE(poke());
  EXPECT_NEAR(object(Level + "/Snake").transform().localScale().x, 1, 0.01f);
  frightenedOff();
  feed(3);
  EXPECT_EQ(fartScale(), 0);
  feed(1, 3);
  EXPECT_GT(fartScale(), 0);
  EXPECT_FALSE(object(Level + "/LionDown").activeSelf());
  // It falls as the cloud fades out.
  game.advance(0.95f);
  ASSERT_TRUE(object(Level + "/LionDown").activeSelf());
  EXPECT_FALSE(object(Lion).activeSelf());
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  const float tomY = anchored(Level + "/Tom").y;
  game.advance(0.25f);
  EXPECT_GT(anchored(Level + "/Tom").y, tomY + 10);
  // The eaten apples stay eaten, and a fifth adds nothing.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(dragEnabled(apple(i)));
  expectWinEffectAfter(1.15f);
  feed(1, 4);
  expectPassesOnce();
}

enum class Done { Nothing, TheBumpOnly };

struct EarlyCase {
  const char* name;
  Done done;
};

class Tom26TooEarly : public Tom26Test, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(Tom26TooEarly, FourApplesBeforeTheFrightBringOnlyTheFartAndEveryAppleBack) {
  if (GetParam().done == Done::TheBumpOnly) bounce();
  feed(4);
  EXPECT_GT(fartScale(), 0);
  game.advance(1);
  EXPECT_FALSE(object(Level + "/LionDown").activeSelf());
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😿");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(anchored(apple(i)), appleStart[i]) << i;
    EXPECT_TRUE(dragEnabled(apple(i))) << i;
    EXPECT_NEAR(object(apple(i)).transform().localScale().x, 1, 0.01f) << i;
  }
  EXPECT_EQ(passes(), 0);
  // The count starts again, and the same scene can still be won.
  if (GetParam().done == Done::Nothing) bounce();
  ASSERT_TRUE(poke());
  frightenedOff();
  feed(3);
  EXPECT_FALSE(object(Level + "/LionDown").activeSelf());
  feed(1, 3);
  EXPECT_GT(runUntilPassed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tom26, Tom26TooEarly,
                         ::testing::Values(EarlyCase{"FromTheStart", Done::Nothing},
                                           EarlyCase{"AfterTheBumpOnly", Done::TheBumpOnly}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Tom26Test, PokingTheBushBeforeTheBumpDoesNothingAndTheStickComesBack) {
  EXPECT_FALSE(poke());
  EXPECT_EQ(object(Level + "/Snake").transform().localScale().x, 0);
  game.advance(0.5f);
  EXPECT_NEAR(anchored(Stick).x, stickStart.x, 0.5f);
  EXPECT_NEAR(anchored(Stick).y, stickStart.y, 0.5f);
  EXPECT_TRUE(component<TriggerEmitter>(Stick).enabled());
}

TEST_F(Tom26Test, TheGorillaDraggedStraightOntoTheLionKnocksItOverAndComesBack) {
  drag(Gorilla, Lion);
  game.advance(1.1f);
  EXPECT_TRUE(lionAt("LionPos2"));
  EXPECT_NEAR(anchored(Gorilla).x, gorillaStart.x, 0.5f);
  EXPECT_NEAR(anchored(Gorilla).y, gorillaStart.y, 0.5f);
  EXPECT_TRUE(dragEnabled(Gorilla));
  ASSERT_TRUE(poke());
  frightenedOff();
}

TEST_F(Tom26Test, ALionKnockedBackAfterItsFrightCanBeFrightenedAgain) {
  drag(Gorilla, Lion);
  game.advance(1.1f);
  ASSERT_TRUE(poke());
  frightenedOff();
  // The bounce now flies the gorilla into the lion where it fled.
  drag(Gorilla, Mushroom);
  ASSERT_TRUE(runUntil([&] { return lionAt("LionPos2"); }, 5));
  game.advance(1.1f);
  ASSERT_TRUE(poke());
  frightenedOff();
  feed(4);
  EXPECT_GT(runUntilPassed(), 0);
}

}  // namespace
