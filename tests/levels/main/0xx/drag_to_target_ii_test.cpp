// The second drag-to-target levels through their scenes: curiosity and the
// cat, the balloon anything pops, the bull that takes only the red piece,
// the elephant and the fridge, the lamps that never all shine, the sheep
// that turn black and the cloud that makes the child laugh.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/components/draggable_item.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_file.h"
#include "engine/physics/colliders_2d.h"
#include "engine/ui/image.h"
#include "levels/main/0xx/level14_curiousity.h"
#include "levels/main/0xx/level27.h"
#include "levels/main/0xx/level29_sheep.h"
#include "levels/main/0xx/level32_new_cloud.h"
#include "levels/main/drag_fixture.h"

namespace {

using level_test::DragTest;

// Each test opens a scene by name, moves its objects with simulated presses and drags, advances
// the game clock by hand and reads back sprites, flags, sounds and effects. The helpers in
// DragIITest sit on the shared drag fixture and address objects by their path under Canvas/Level.
// Waits are chosen to fall just before and just after a level's own delay, so the order of drags,
// waits and checks is part of what is tested. expectPassesOnce runs the clock on until the level
// passes, so it comes last, after the effects have been checked.
const std::string L = "Canvas/Level/";

class DragIITest : public DragTest {
 protected:
  using DragTest::DragTest;

  // A short sound under the game's asset root, found by name as the
  // scenes name clips.
  std::shared_ptr<engine::AudioClip> sound(const std::string& name, double seconds) {
    // The wave file has to be on disk before the clip is asked for by its bare name. Levels are
    // handed the same name, and the tests compare clips by pointer, so they rely on one name
    // giving one clip object.
    auto& audio = engine::AudioSystem::of(game.ctx());
    engine::testing::writeWav(audio.assetRoot() / (name + ".wav"), seconds);
    return audio.clip(name);
  }
  // Sources of the scene or the audio manager playing the clip.
  int playing(const std::shared_ptr<engine::AudioClip>& clip) {
    int n = 0;
    // The bool adds 0 or 1 per source, so two sources playing the same clip count as 2 and an
    // overlap fails a check for 1.
    for (auto* s : game.ctx().findObjectsOfType<engine::AudioSource>()) n += s->isPlaying() && s->clip() == clip;
    return n;
  }
  const std::string& sprite(const std::string& path) { return component<engine::Image>(path).sprite(); }
  bool dragEnabled(const std::string& path) { return component<DraggableItem>(path).enabled(); }
  void expectPassesOnce() {
    // The result only has to be positive; the extra second afterwards gives a second, unwanted
    // pass time to show up in the count.
    EXPECT_GT(runUntilPassed(), 0);
    game.advance(1);
    EXPECT_EQ(passes(), 1);
  }
};

// --- Level14_Curiousity ------------------------------------------------------

TEST_F(DragIITest, Level14TheCatMeowsEveryFiveSecondsUntilCuriosityKillsIt) {
  open("Tom114");
  // Taken right after the scene opens, so that the last wait can be reckoned from the level's
  // start whatever time the drags use up.
  double start = game.ctx().time().time;
  auto meow = sound("meow", 0.2);
  component<Level14_Curiousity>(L + "Curiosity").miyav = {"meow"};
  // The two waits bracket the first meow: silence at 4.8 s, then at 5.1 s a meow begun at 5.0 s is
  // still sounding, because the clip lasts 0.2 s. A much shorter clip would be over before the
  // check.
  game.advance(4.8);
  EXPECT_EQ(playing(meow), 0);
  game.advance(0.3);
  EXPECT_EQ(playing(meow), 1);

  // Dropped beside the cat, curiosity does nothing.
  drag(L + "Curiosity", engine::Vec2{150, 700});
  EXPECT_EQ(sprite(L + "Cat"), "emoji:🐈");
  EXPECT_TRUE(correct().empty());

  drag(L + "Curiosity", L + "Cat");
  EXPECT_EQ(sprite(L + "Cat"), "emoji:🪦");
  // The new picture must also resize the cat's rectangle to its native size, or it would be drawn
  // at the old picture's proportions.
  EXPECT_EQ(object(L + "Cat").transform().sizeDelta(), component<engine::Image>(L + "Cat").nativeSize());
  EXPECT_FALSE(dragEnabled(L + "Curiosity"));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Curiosity stays where it is.
  drag(L + "Curiosity", engine::Vec2{200, 400});
  EXPECT_EQ(correct().size(), 1u);

  // The level passes; kept open, it meows no more at the next turn.
  game.scenes().holdBackgroundLoads(true);
  // Waits only for what is left until 10.1 s after the start. A meow at the second turn would run
  // from 10.0 to 10.2 s and be caught here.
  game.advance(start + 10.1 - game.ctx().time().time);
  EXPECT_EQ(playing(meow), 0);
  EXPECT_EQ(passes(), 1);
}

// --- Level17_100 -------------------------------------------------------------

class Level17Piece : public DragIITest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level17Piece, AnythingPopsTheBalloonAndASecondPieceChangesNothing) {
  open("Tom117");
  const std::string piece = L + GetParam();
  drag(piece, L + "Balloon");
  // The picture vanishes on contact, while the effect follows within the next 0.45 s; the checks
  // on either side of the wait pin that order.
  EXPECT_FALSE(object(L + "Balloon/Picture").activeSelf());
  EXPECT_TRUE(correct().empty());
  game.advance(0.45);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Drops the two pieces that are not the parameter. With Pin under test, Feather and Ball follow
  // it onto the popped balloon.
  for (const char* other : {"Feather", "Pin", "Ball"})
    if (piece != L + other) drag(L + other, L + "Balloon");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Pieces, Level17Piece, ::testing::Values("Feather", "Pin", "Ball"));

// --- Level23_red -------------------------------------------------------------

struct FoodCase {
  // Names the object in the scene and also the test case, so it must be made of characters
  // googletest accepts in a test name.
  const char* piece;
  bool wins;
};

class Level23Food : public DragIITest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(Level23Food, OnlyTheRedPieceFeedsTheBull) {
  open("Tom123");
  drag(L + GetParam().piece, L + "Bull");
  game.advance(0.5);
  // A refused food is not a mistake either: no wrong effect appears for any of the pieces.
  EXPECT_TRUE(wrong().empty());
  if (!GetParam().wins) {
    EXPECT_TRUE(correct().empty());
    // Together with the half second above, this gives a losing food 4.5 s in which a late pass
    // would show. The return then skips the winning checks.
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  // At the bull's parent, under it.
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Out and in again: still one effect.
  drag(L + "Strawberry", engine::Vec2{540, 300});
  // The piece can still be dragged after the win, so a second contact does happen and must be
  // ignored.
  drag(L + "Strawberry", L + "Bull");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Foods, Level23Food,
                         ::testing::Values(FoodCase{"Broccoli", false}, FoodCase{"Banana", false},
                                           FoodCase{"Strawberry", true}),
                         [](const auto& i) { return std::string(i.param.piece); });

// --- Level26 and Lv26_fil ----------------------------------------------------

TEST_F(DragIITest, Level26TheElephantGoesOnlyIntoTheOpenedFridge) {
  open("Tom126");
  // Kept so that the elephant can be taken off the fridge again; the later drop must be a new
  // contact, made after the door is open.
  engine::Vec3 start = object(L + "Elephant").transform().position();
  drag(L + "Elephant", L + "Fridge");
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(L + "Fridge"), "fridge_closed");
  EXPECT_TRUE(component<engine::Image>(L + "Elephant").enabled());

  // Back out, the fridge opened, the same drop.
  drag(L + "Elephant", engine::Vec2{start.x, start.y});
  tap(L + "Fridge");
  EXPECT_EQ(sprite(L + "Fridge"), "fridge_open");
  // Opening the fridge turns off its button but not its collider. Without the collider the
  // elephant dropped next would touch nothing.
  EXPECT_TRUE(component<engine::BoxCollider2D>(L + "Fridge").enabled());
  EXPECT_FALSE(interactable(L + "Fridge"));
  drag(L + "Elephant", L + "Fridge");
  EXPECT_EQ(sprite(L + "Fridge"), "fridge_elephant");
  EXPECT_FALSE(component<engine::Image>(L + "Elephant").enabled());
  // Counted from the end of the drag, the effect is still absent at 0.8 s and present at 1.1 s,
  // which leaves the fridge picture visible on its own first.
  game.advance(0.8);
  EXPECT_TRUE(correct().empty());
  game.advance(0.3);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Fridge"), object("Canvas/Level"));
  // Hiding the elephant's image does not end the test of its drag: the same drop is tried again
  // and must not start a second effect.
  drag(L + "Elephant", engine::Vec2{200, 300});
  drag(L + "Elephant", L + "Fridge");
  game.advance(1.5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// --- Level27 and Level27_lamba3 ----------------------------------------------

class Level27Test : public DragIITest {
 protected:
  void flip(int button) { tap(L + "Switch" + std::to_string(button)); }
  Level27& level() { return component<Level27>("Canvas/Level"); }
  // A copy of the three flags with lamp 1 at index 0, so a whole state can be compared in one
  // check.
  std::array<bool, 3> lamps() { return {level().lamba1State, level().lamba2State, level().lamba3State}; }
  const std::string& lampSprite(int lamp) { return sprite(L + "Lamps/Lamp" + std::to_string(lamp)); }
};

struct SwitchCase {
  const char* name;
  // Pressed in order from the dark start. The switches are not plain toggles of the lamps: one
  // press of 4 lights lamps 1 and 2, and a second puts them out and lights lamp 3, so {4, 4} ends
  // as dark, dark, lit.
  std::vector<int> presses;
  std::array<bool, 3> lamps;
};

class Level27Switches : public Level27Test, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Level27Switches, TurnTheLampsAsWired) {
  open("Emily127");
  for (int b : GetParam().presses) flip(b);
  EXPECT_EQ(lamps(), GetParam().lamps);
  // The flags alone would not show a lamp whose picture was left behind, so each sprite is
  // compared with the expected state too.
  for (int lamp = 1; lamp <= 3; ++lamp)
    EXPECT_EQ(lampSprite(lamp), GetParam().lamps[lamp - 1] ? "lamp_on" : "lamp_off") << lamp;
  EXPECT_TRUE(correct().empty());
}

// Several rows start with {4, 4} because that leaves lamp 3 alone lit. From there 1 adds lamp 1,
// and a following 3 adds lamp 2 but darkens lamp 3, which keeps the three from shining together.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level27Switches,
    ::testing::Values(SwitchCase{"Four", {4}, {true, true, false}},
                      SwitchCase{"FourTwice", {4, 4}, {false, false, true}},
                      SwitchCase{"OneWithThreeOn", {4, 4, 1}, {true, false, true}},
                      SwitchCase{"ThreeDarkensThree", {4, 4, 1, 3}, {true, true, false}},
                      SwitchCase{"TwoDarkensThree", {4, 4, 2}, {true, true, false}},
                      SwitchCase{"OneThenThree", {1, 3}, {true, true, false}},
                      SwitchCase{"TwoTwice", {2, 2}, {false, false, false}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level27Test, NoRunOfSwitchesLightsAllThreeAndEachSwitchShowsItsState) {
  open("Emily127");
  std::array<bool, 4> on{};
  unsigned seed = 12345;
  for (int i = 0; i < 150; ++i) {
    // Unsigned arithmetic wraps, and the fixed seed repeats the same 150 presses on each run, so a
    // failing press number can be reproduced. The upper bits are used because the low bits of such
    // a generator repeat quickly. The first step gives 3554416254, whose upper half is 54236, a
    // multiple of 4, so switch 1 is pressed first.
    seed = seed * 1103515245u + 12345u;
    int b = static_cast<int>((seed >> 16) % 4) + 1;
    flip(b);
    // A switch's own picture depends only on how often it was pressed, whatever the lamps do, so a
    // flag per switch is enough to predict it.
    on[b - 1] = !on[b - 1];
    auto l = lamps();
    ASSERT_FALSE(l[0] && l[1] && l[2]) << "after press " << i;
    EXPECT_EQ(sprite(L + "Switch" + std::to_string(b)), on[b - 1] ? "switch_on" : "switch_off");
  }
}

struct FlightCase {
  const char* name;
  // The finger's travel is in screen pixels and the flight in anchored units, so the two fields
  // cannot be compared with each other.
  engine::Vec2 by;      // finger travel, screen pixels
  engine::Vec2 flight;  // expected anchored travel after the flight
};

class Level27Flight : public Level27Test, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Level27Flight, LampThreePastHalfItsParentFliesOffThatWay) {
  open("Emily127");
  // The finger goes a little way each frame; the flight starts on the
  // frame the lamp crosses the line.
  const std::string lamp = L + "Lamps/Lamp3";
  engine::Vec2 to = at(lamp) + GetParam().by;
  lastPoint_ = at(lamp);
  press(lamp);
  // Each frame covers a fifth of the distance left: for a travel of 200 the steps are 40, 32, 25.6
  // and so on. The loop stops on the frame the level sets its flag; the limit of 60 frames turns a
  // lamp that never crosses into a failure instead of a hang.
  for (int i = 0; i < 60 && !level().lamba3Moved; ++i) moveTo(lastPoint_ + (to - lastPoint_) * 0.2f, 1.0f / 60);
  ASSERT_TRUE(level().lamba3Moved);
  // Read while the finger is still down, as the flight is measured from the crossing and not from
  // where the lamp hung at first.
  engine::Vec2 crossed = anchored(lamp);
  EXPECT_FALSE(dragEnabled(lamp));
  release();
  // At 150 units a second, 500 units take about 3.33 s, and 0.2 s more lets the tween finish. The
  // tolerance below is two frames of that speed plus a half, 5.5 units.
  game.advance(500.0 / 150 + 0.2);
  engine::Vec2 flown = anchored(lamp) - crossed;
  // The tween may have run a frame or two before the first read.
  EXPECT_NEAR(flown.x, GetParam().flight.x, 2 * 150.0 / 60 + 0.5);
  EXPECT_NEAR(flown.y, GetParam().flight.y, 2 * 150.0 / 60 + 0.5);
  // Lamps 1 and 2 still dark: no win yet.
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Directions, Level27Flight,
                         ::testing::Values(FlightCase{"Right", {200, 0}, {500, 0}},
                                           FlightCase{"Left", {-720, 0}, {-500, 0}},
                                           FlightCase{"Up", {0, 260}, {0, 500}},
                                           FlightCase{"Down", {0, -240}, {0, -500}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level27Test, LampThreeInsideItsParentStaysAndDoesNotWin) {
  open("Emily127");
  // Lamps 1 and 2 are lit first, so the only thing lacking for a win is lamp 3 leaving its parent,
  // and a drag that stays inside must not count as that.
  flip(4);
  drag(L + "Lamps/Lamp3", at(L + "Lamps/Lamp3") + engine::Vec2{100, 150});
  game.advance(1);
  EXPECT_FALSE(level().lamba3Moved);
  EXPECT_TRUE(dragEnabled(L + "Lamps/Lamp3"));
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level27Test, LightingOneAndTwoThenDraggingThreeAwayWins) {
  open("Emily127");
  flip(4);
  // Lit, lit, dark is not enough while lamp 3 still hangs in its place.
  EXPECT_TRUE(correct().empty());
  drag(L + "Lamps/Lamp3", at(L + "Lamps/Lamp3") + engine::Vec2{200, 0});
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (int b = 1; b <= 4; ++b) EXPECT_FALSE(interactable(L + "Switch" + std::to_string(b))) << b;
  // The switches are dead now: another press changes no lamp.
  flip(1);
  // Switch 1 would otherwise change lamp 1, so the unchanged state shows the press was ignored.
  EXPECT_EQ(lamps(), (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level27Test, DraggingThreeAwayFirstThenLightingOneAndTwoWins) {
  open("Emily127");
  // The same order of events reversed: the lamp leaves while the others are dark, so the win has
  // to be noticed later, on a switch press.
  drag(L + "Lamps/Lamp3", at(L + "Lamps/Lamp3") + engine::Vec2{0, 260});
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  flip(1);
  EXPECT_TRUE(correct().empty());
  // After 1 only lamp 1 is lit; 3 adds lamp 2, which completes the win.
  flip(3);
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// --- Level29_Sheep -----------------------------------------------------------

TEST_F(DragIITest, Level29EverySheepTouchedTurnsBlackButOnlyTheFirstWins) {
  open("Emily129");
  for (const char* s : {"Sheep1", "Sheep2", "Sheep3"}) EXPECT_EQ(sprite(L + s), "sheep_white");
  drag(L + "Brush", L + "Sheep3");
  EXPECT_EQ(sprite(L + "Sheep3"), "sheep_black");
  EXPECT_EQ(sprite(L + "Sheep2"), "sheep_white");
  // One second after the first touch there is no effect yet, so the second sheep is touched while
  // the win is still pending.
  game.advance(1.0);
  EXPECT_TRUE(correct().empty());
  drag(L + "Brush", L + "Sheep2");
  EXPECT_EQ(sprite(L + "Sheep2"), "sheep_black");
  EXPECT_EQ(sprite(L + "Sheep1"), "sheep_white");
  game.advance(0.6);
  ASSERT_EQ(correct().size(), 1u);
  // The effect belongs to Sheep3, touched first, although Sheep2 was the last to turn black.
  expectAt(correct()[0]->gameObject(), object(L + "Sheep3"), object("Canvas/Level"));
  // Long enough for an effect started by the second sheep to appear, if it had one.
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(DragIITest, Level29TheWinFlagClearsWhenTheSceneStartsAgain) {
  open("Emily129");
  drag(L + "Brush", L + "Sheep3");
  EXPECT_TRUE(Level29_Sheep::over);
  // The flag is read through the class, not an object, so it outlives the scene. Left set, it
  // would block the win in the reloaded scene, which the second half of the test plays through.
  game.loadScene("Emily129");
  game.frames(1);
  EXPECT_FALSE(Level29_Sheep::over);
  drag(L + "Brush", L + "Sheep2");
  game.advance(1.6);
  EXPECT_EQ(correct().size(), 1u);
}

class Level29Indonesian : public DragIITest {
 protected:
  // The language goes in through the constructor, so it is settled before the test body opens the
  // scene.
  Level29Indonesian() : DragIITest(engine::SystemLanguage::Indonesian) {}
};

TEST_F(Level29Indonesian, TheSheepAreGoatsAndTurnIntoBlackGoats) {
  open("Emily129");
  for (const char* s : {"Sheep1", "Sheep2", "Sheep3"}) EXPECT_EQ(sprite(L + s), "goat_white");
  drag(L + "Brush", L + "Sheep2");
  EXPECT_EQ(sprite(L + "Sheep2"), "goat_black");
  game.advance(1.6);
  EXPECT_EQ(correct().size(), 1u);
}

// --- Level32_new_cloud -------------------------------------------------------

TEST_F(DragIITest, Level32TheCloudMakesTheChildLaughAndTheLaughterStartsWithTheEffect) {
  open("Emily432");
  auto cry = sound("cry", 1.0), laugh = sound("laugh", 2.0);
  auto& child = component<engine::AudioSource>(L + "Child");
  child.setClip(cry);
  child.play();
  component<Level32_new_cloud>(L + "Cloud").gulmeClip = {"laugh"};

  // A cloud left beside the child changes nothing.
  drag(L + "Cloud", engine::Vec2{900, 1200});
  // Twice the length of the crying clip: that it still plays shows the source was looping, which
  // is why the loop flag is checked again after the contact.
  game.advance(2);
  EXPECT_TRUE(object(L + "Child/Crying").activeSelf());
  EXPECT_EQ(playing(cry), 1);

  // Frame by frame towards the child until the contact.
  lastPoint_ = at(L + "Cloud");
  press(L + "Cloud");
  auto& box = component<engine::BoxCollider2D>(L + "Cloud");
  // A tenth of the remaining way per frame. The cloud's collider going off marks the contact, so
  // the loop ends on that very frame and the time read below is exact to a frame.
  for (int i = 0; i < 120 && box.enabled(); ++i) moveTo(lastPoint_ + (at(L + "Child") - lastPoint_) * 0.1f, 1.0f / 60);
  ASSERT_FALSE(box.enabled());
  double contact = game.ctx().time().time;
  EXPECT_EQ(playing(cry), 0);
  // At the contact the laughter is only loaded, with looping off; it must stay silent until the
  // effect.
  EXPECT_EQ(child.clip(), laugh);
  EXPECT_FALSE(child.loop());
  EXPECT_FALSE(child.isPlaying());
  EXPECT_FALSE(dragEnabled(L + "Cloud"));
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").isInState("anim"));
  release();
  game.frames(1);
  EXPECT_FALSE(object(L + "Child/Crying").activeSelf());
  EXPECT_TRUE(object(L + "Child/Laughing").activeSelf());
  EXPECT_TRUE(object(L + "Rainbow").activeSelf());

  // The laughter and the correct effect come together, 1.3 s after.
  while (correct().empty() && game.ctx().time().time - contact < 2) {
    // Checked before every further frame, so laughter that starts ahead of the effect is caught.
    // The loop gives up 2 s after the contact.
    EXPECT_FALSE(child.isPlaying());
    game.frames(1);
  }
  ASSERT_EQ(correct().size(), 1u);
  // The tolerance is one and a half frames, 0.025 s, since the effect can only be seen on a frame
  // boundary.
  EXPECT_NEAR(game.ctx().time().time - contact, 1.3, 1.5 / 60);
  EXPECT_EQ(playing(laugh), 1);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  expectPassesOnce();
}

}  // namespace
