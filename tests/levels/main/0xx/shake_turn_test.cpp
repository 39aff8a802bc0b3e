// The shake and turn levels through their scenes: the sick monkey and the
// bottle come out with a shake, the baby's tears, the sleeper and the cat's
// door answer to how the phone is turned.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_file.h"
#include "engine/physics/colliders_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "levels/main/0xx/level25.h"
#include "levels/main/0xx/level33.h"
#include "levels/main/drag_fixture.h"

namespace {

using engine::DeviceOrientation;
using level_test::DragTest;

// Feeds shakes, tilts and orientations into the game's input and checks what the scenes make of
// them: which objects show, which sprite they carry, and whether a win follows. Near misses, such
// as a weaker shake or another orientation, must change nothing, and repeating the trigger after a
// win must not add a second one. The input stays separate from the levels, so a new orientation
// has an effect once frames have run; a shake runs its own frames. Timed checks add up the waits
// since the trigger, so changing one wait shifts those after it.
const std::string L = "Canvas/Level/";

class ShakeTurnTest : public DragTest {
 protected:
  using DragTest::DragTest;

  const std::string& sprite(const std::string& path) { return component<engine::Image>(path).sprite(); }
  // Sets the reading and then runs frames, because the level can respond only while frames run.
  void turn(DeviceOrientation o, int frames = 2) {
    game.input().orientation(o);
    game.frames(frames);
  }
  // Runs on for a second after the first pass, so that a repeated pass would be counted.
  void expectPassesOnce() {
    EXPECT_GT(runUntilPassed(), 0);
    game.advance(1);
    EXPECT_EQ(passes(), 1);
  }
};

// --- Level18 and Level25: the shake test ---------------------------------------

// Alternating readings of ±strength g: the first frame stands about strength
// off the average. Level18 asks for 3 g, Level25 for 2 g.
struct ShakeCase {
  const char* scene;
  float strength;
  bool fires;
};

class ShakeStrength : public ShakeTurnTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeStrength, FiresAtTheLevelsOwnThresholdAndNotForAPhoneLyingStill) {
  const ShakeCase& c = GetParam();
  open(c.scene);
  bool tom118 = std::string(c.scene) == "Tom118";
  // Reads the scene afresh at each call, so the same check serves before and after the shake.
  // Tom118 shows a shake by an activated object, Tom125 by a changed sprite.
  auto shown = [&] {
    return tom118 ? object(L + "MonkeySick").activeSelf() : sprite(L + "Bottle") == "emoji:🍾";
  };
  // Lying still, then held tilted for a while: no shake.
  game.advance(1);
  // The vector's length is about 1 (0.36 + 0.09 + 0.55), so this is gravity alone seen from a
  // tilted phone, with no added motion.
  game.input().tilt({0.6f, 0.3f, -0.74f}, 1.0f);
  EXPECT_FALSE(shown());
  game.input().shake(0.25f, c.strength);
  game.frames(1);
  EXPECT_EQ(shown(), c.fires);
  // In Tom125 the win comes about two seconds after a shake, so three quiet seconds also rule out
  // one that is merely delayed.
  if (!tom118 && !c.fires) {
    game.advance(3);
    EXPECT_TRUE(correct().empty());
  }
}

// 2.5 g is used for both scenes: it lies below Level18's 3 g and above Level25's 2 g, so it must
// fire in one and not in the other.
INSTANTIATE_TEST_SUITE_P(Levels, ShakeStrength,
                         ::testing::Values(ShakeCase{"Tom118", 4, true}, ShakeCase{"Tom118", 2.5f, false},
                                           ShakeCase{"Tom125", 2.5f, true}, ShakeCase{"Tom125", 1.5f, false}),
                         [](const auto& i) {
                           // Ten times the strength gives a whole number, since a test name cannot
                           // hold a decimal point: 2.5 becomes Tom118_25.
                           return std::string(i.param.scene) + "_" + std::to_string(static_cast<int>(i.param.strength * 10));
                         });

class Level18Monkey : public ShakeTurnTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level18Monkey, IsWrongBeforeAndAfterTheShake) {
  open("Tom118");
  const std::string monkey = L + GetParam();
  // Round 0 runs before a shake. The shake at its end makes round 1 the same check with the sick
  // monkey already out.
  for (int round = 0; round < 2; ++round) {
    tap(monkey);
    game.frames(1);
    ASSERT_EQ(wrong().size(), 1u) << "round " << round;
    expectAt(wrong()[0]->gameObject(), object(monkey), object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    // Long enough for the wrong effect to go, so the next round finds exactly one again.
    game.advance(3.5);
    EXPECT_TRUE(wrong().empty());
    game.input().shake(0.25f);
  }
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Monkeys, Level18Monkey, ::testing::Values("Monkey1", "Monkey2", "Monkey3", "Monkey4"));

TEST_F(ShakeTurnTest, Level18TheShakeSwapsTheFifthMonkeyForTheSickOneWhichWinsOnce) {
  open("Tom118");
  EXPECT_FALSE(object(L + "MonkeySick").activeSelf());
  EXPECT_TRUE(object(L + "Monkey5").activeSelf());
  // No frames are run by hand afterwards: shake() advances the game for its 0.25 s itself.
  game.input().shake(0.25f);
  EXPECT_FALSE(object(L + "Monkey5").activeSelf());
  EXPECT_TRUE(object(L + "MonkeySick").activeSelf());
  tap(L + "MonkeySick");
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "MonkeySick"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(L + "MonkeySick"));
  // A second tap and a second shake change nothing.
  tap(L + "MonkeySick");
  game.input().shake(0.25f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(object(L + "MonkeySick").activeSelf());
  expectPassesOnce();
}

// The cap's movement and the delayed win are both timed from the first shake; the later ones must
// not restart either.
TEST_F(ShakeTurnTest, Level25TheShakePopsTheCapUpAndWinsTwoSecondsLater) {
  open("Tom125");
  auto& cap = object(L + "Kapak").transform();
  float y0 = cap.position().y;
  game.input().shake(0.25f, 2.5f);
  EXPECT_TRUE(component<Level25>("Canvas/Level").shaked);
  game.advance(1);
  // 400 units a second, straight up.
  EXPECT_NEAR(cap.position().y - y0, 400 * (1 + 0.25f + 1.0f / 60), 20);
  EXPECT_TRUE(correct().empty());
  // Shakes again during the wait. By the check below 0.25 + 1 + 0.25 + 0.8 = 2.3 s have passed
  // since the first shake began, but only 1.05 s since this one, so a restarted wait would not
  // have won yet.
  game.input().shake(0.25f, 4);
  game.advance(0.8);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  game.input().shake(0.25f, 4);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// --- Level19 and Level19_gozyasi -----------------------------------------------

TEST_F(ShakeTurnTest, Level19TheTearsRunBackOverThreeSecondsEvenWhenTurnedBack) {
  open("Tom119");
  auto& tears = component<engine::RawImage>(L + "Baby/Gozyasi");
  float height = tears.transform().sizeDelta().y, width = tears.transform().sizeDelta().x;
  // The tear texture flows at one texture height a second; taps do nothing.
  float y0 = tears.uvRect().y;
  game.advance(1);
  EXPECT_NEAR(tears.uvRect().y - y0, 1, 0.05);
  for (const char* decoy : {"Baby", "Toy", "Bottle"}) tap(L + decoy);
  game.frames(1);
  EXPECT_TRUE(wrong().empty());

  // Taken before the turn, so the shrink's whole length can be measured at the end.
  double turned = game.ctx().time().time;
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(1.5);
  float f = tears.uvRect().height;
  EXPECT_GT(f, 0.05f);
  EXPECT_LT(f, 0.95f);
  // The drawn height follows the texture window's height, so the tears are cut shorter and not
  // squashed; the width stays as it was.
  EXPECT_NEAR(tears.transform().sizeDelta().y, height * f, 0.01f);
  EXPECT_FLOAT_EQ(tears.transform().sizeDelta().x, width);
  EXPECT_FLOAT_EQ(tears.uvRect().x, 0);
  // Turned back halfway: the shrink goes on, and the win waits for its end.
  turn(DeviceOrientation::Portrait);
  // 1.5 + 1.2 s and the two turns' four frames make about 2.77 s, just short of the three seconds,
  // so the baby still cries.
  game.advance(1.2);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(L + "Baby"), "emoji:😭");
  // Steps frame by frame and stops at the win, which keeps the measured time close to the real
  // one. The limit of 60 ends the loop if no win comes.
  for (int i = 0; i < 60 && correct().empty(); ++i) game.frames(1);
  EXPECT_NEAR(game.ctx().time().time - turned, 3, 0.4);
  EXPECT_EQ(sprite(L + "Baby"), "emoji:😊");
  EXPECT_NEAR(tears.transform().sizeDelta().y, 0, 0.01);
  auto* crying = object("Canvas/Level").getComponent<engine::AudioSource>();
  ASSERT_NE(crying, nullptr);
  EXPECT_FALSE(crying->loop());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// --- Level32 -----------------------------------------------------------------

struct FaceCase {
  DeviceOrientation orientation;
  bool wins;
};

class Level32Turn : public ShakeTurnTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(Level32Turn, OnlyFaceDownPutsHimToSleep) {
  open("Emily132");
  tap(L + "Face");
  game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(L + "Face"), object("Canvas/Level"));
  // Clears the wrong effect from the tap, so that wrong() can be expected empty further down.
  game.advance(3.5);

  turn(GetParam().orientation);
  EXPECT_EQ(sprite(L + "Face"), GetParam().wins ? "emoji:😴" : "emoji:🥱");
  // With the turn's two frames this is about 1.33 s, still too early for the win; 0.3 s more must
  // bring it.
  game.advance(1.3);
  EXPECT_TRUE(correct().empty());
  game.advance(0.3);
  if (!GetParam().wins) {
    EXPECT_TRUE(correct().empty());
    // Another four seconds for the orientations that must not win, in case a win would come late.
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // After the win neither a tap nor a second turn adds anything.
  tap(L + "Face");
  turn(DeviceOrientation::Portrait);
  turn(DeviceOrientation::FaceDown);
  game.advance(2);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orientations, Level32Turn,
                         ::testing::Values(FaceCase{DeviceOrientation::FaceDown, true},
                                           FaceCase{DeviceOrientation::PortraitUpsideDown, false},
                                           FaceCase{DeviceOrientation::FaceUp, false},
                                           FaceCase{DeviceOrientation::LandscapeLeft, false}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.orientation)); });

// --- Level33 -----------------------------------------------------------------

TEST_F(ShakeTurnTest, Level33LandscapeLeftOpensTheDoorOnceAndStopsTheMeowing) {
  open("Emily133");
  auto& audio = engine::AudioSystem::of(game.ctx());
  // The file has to exist before clip() asks for it below. At 0.2 s it is still sounding when
  // checked shortly after its start.
  engine::testing::writeWav(audio.assetRoot() / "meow.wav", 0.2);
  Level33& level = component<Level33>("Canvas/Level");
  ASSERT_NE(level.miyavSource.get(), nullptr);
  level.miyavSource->setClip(audio.clip("meow"));
  // Silent at 2.9 s and playing at 3.1 s places the first meow at about three seconds.
  game.advance(2.9);
  EXPECT_FALSE(level.miyavSource->isPlaying());
  game.advance(0.2);
  EXPECT_TRUE(level.miyavSource->isPlaying());

  // Landscape right does nothing; the closed door lets no cat through.
  turn(DeviceOrientation::LandscapeRight);
  EXPECT_FALSE(level.opened);
  EXPECT_EQ(sprite(L + "Door"), "emoji:🚪");
  engine::Vec2 start = at(L + "Kedi");
  drag(L + "Kedi", L + "Door");
  game.advance(1.5);
  EXPECT_TRUE(correct().empty());
  // Takes the cat back to where it began; otherwise it would already lie on the door when that
  // opens, and the last drag would prove nothing.
  drag(L + "Kedi", start);

  turn(DeviceOrientation::LandscapeLeft);
  EXPECT_TRUE(level.opened);
  EXPECT_EQ(sprite(L + "Door"), "emoji:⬛");
  EXPECT_EQ(sprite(L + "Kedi"), "emoji:😺");
  EXPECT_TRUE(component<engine::BoxCollider2D>(L + "Door").enabled());
  EXPECT_FALSE(level.miyavSource->isPlaying());
  // More than twice the three seconds the first meow took, so a meow still due would have been
  // heard.
  game.advance(6.5);
  EXPECT_FALSE(level.miyavSource->isPlaying());

  // The scene's ending: the cat dragged through the open door.
  drag(L + "Kedi", L + "Door");
  game.advance(1.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Door"), object("Canvas/Level"));
  expectPassesOnce();
}

// --- Orientation triggers already met when the scene starts ------------------

struct StartCase {
  const char* scene;
  DeviceOrientation orientation;
};

class TurnedAtStart : public ShakeTurnTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TurnedAtStart, FiresAtOnce) {
  // Turned before the scene opens, so no change of orientation occurs while the level runs; the
  // reading it starts with must be enough.
  game.input().orientation(GetParam().orientation);
  open(GetParam().scene);
  EXPECT_GT(runUntilPassed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, TurnedAtStart,
                         ::testing::Values(StartCase{"Tom119", DeviceOrientation::PortraitUpsideDown},
                                           StartCase{"Emily132", DeviceOrientation::FaceDown}),
                         [](const auto& i) { return std::string(i.param.scene); });

}  // namespace
