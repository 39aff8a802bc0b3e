/*
 * Rubs a simulated finger over a ScratchableItem and checks how much time its timer collects, when
 * it completes and when its sound plays. A frame counts while the item is touched and the
 * pointer's smoothed speed is high enough. The touch comes from the button, or from the trigger
 * emitter's contacts once a target is set, and is kept in a shared holder that a caller may also
 * supply. ScratchFixture builds the item with both sources, and run() feeds it frames while the
 * finger stays down from one segment to the next.
 */
#include "core/components/scratchable_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "tests/core/components/component_test_support.h"

namespace {

using engine::Vec2;

// The length of one frame in seconds; the expected timers are frame counts times this.
constexpr float kFrame = 1.0f / 60;

// Frames of one kind: the finger rubbing back and forth by `step` canvas
// units a frame (0: resting), on the item or beside it.
struct Segment {
  int frames;
  float step;
  bool beside = false;
};

// One row: the segments to play and what must hold after the last of them. The expected timer is
// rubFrames frames long.
struct ScratchCase {
  const char* name;
  std::vector<Segment> script;
  bool resetOnDetouch;
  int rubFrames;    // frames counted after the last completion
  int completions;
  bool soundAtEnd;
};

void PrintTo(const ScratchCase& c, std::ostream* os) { *os << c.name; }

class ScratchFixture : public components_test::ScreenTest {
 protected:
  engine::GameObject& coin = box("Coin", {0, 0}, {400, 400});
  engine::AudioSource& sound = coin.addComponent<engine::AudioSource>();
  ScratchableItem& item = coin.addComponent<ScratchableItem>();
  // The contact sources: the pointer's through the button, the target's
  // through the emitter.
  ButtonExtended& button = coin.addComponent<ButtonExtended>();
  TriggerEmitter& emitter = coin.addComponent<TriggerEmitter>();
  int completions = 0;
  bool down = false;
  bool right = false;

  ScratchFixture() {
    // A looping sound does not run out by itself, so isPlaying() shows what the item did with it.
    sound.setClip(std::make_shared<engine::AudioClip>("rub", "", 30.0));
    sound.setLoop(true);
    item.canvas = canvasObject;
    item.onComplete.addListener([this] { ++completions; });
  }

  // Plays one segment, a frame at a time. The finger switches between the base point and a point
  // `step` to its right, so it covers `step` units a frame and stays on the item. `down` and
  // `right` outlive the call, so segments join into one long press.
  void run(const Segment& s) {
    // The coin is 400 units wide, so a finger 600 units from its middle is off it.
    Vec2 base = s.beside ? Vec2{600, 0} : Vec2{0, 0};
    for (int k = 0; k < s.frames; ++k) {
      if (s.step != 0) right = !right;
      Vec2 p = at(base + Vec2{right ? s.step : 0, 0});
      if (!down) {
        input.touchDown(0, p);
        down = true;
      } else {
        input.touchMove(0, p);
      }
      input.step();
    }
  }
};

class ScratchTiming : public ScratchFixture, public ::testing::WithParamInterface<ScratchCase> {};

TEST_P(ScratchTiming, CountsTouchedFramesWhileThePointerMovesFast) {
  const ScratchCase& c = GetParam();
  item.resetTimerOnDetouch = c.resetOnDetouch;
  input.step();
  for (const Segment& s : c.script) run(s);
  EXPECT_EQ(completions, c.completions);
  // The tolerance of a frame and a half leaves room for the smoothed speed to cross its limit a
  // frame early or late.
  EXPECT_NEAR(item.timer, c.rubFrames * kFrame, 1.5f * kFrame);
  EXPECT_EQ(sound.isPlaying(), c.soundAtEnd);
}

// Rubbing 20 units a frame, the smoothed speed stays above 3 for eight
// frames after the finger stops; 3 units a frame never gets above it.
INSTANTIATE_TEST_SUITE_P(
    Table, ScratchTiming,
    ::testing::Values(
        ScratchCase{"AStillFingerNeverCounts", {{60, 0}}, false, 0, 0, false},
        ScratchCase{"RubbingCountsEveryFrame", {{1, 0}, {60, 20}}, false, 60, 0, true},
        ScratchCase{"RestingStopsTheTimerAndTheSound", {{1, 0}, {30, 20}, {30, 0}}, false, 38, 0, false},
        ScratchCase{"SlowRubbingNeverCounts", {{1, 0}, {60, 3}}, false, 0, 0, false},
        ScratchCase{"BurstsAddUpToOneCompletion",
                    {{1, 0}, {45, 20}, {30, 0}, {45, 20}, {30, 0}, {45, 20}, {30, 0}},
                    false,
                    3 * 53 - 120,
                    1,
                    false},
        ScratchCase{"RubbingBesideTheItemCountsNothing", {{1, 0}, {30, 20}, {30, 20, true}}, false, 30, 0, false},
        ScratchCase{"LeavingWithResetStartsAgain",
                    {{1, 0}, {30, 20}, {30, 20, true}, {1, 0}, {20, 20}},
                    true,
                    // Back on the item, the speed from beside it is still high.
                    21,
                    0,
                    true}),
    [](const auto& row) { return std::string(row.param.name); });

// The listeners still see the full timer and the playing sound; both are cleared after them,
// within the same frame. At 60 frames a second completion takes about 120 frames of rubbing, so
// two seconds.
TEST_F(ScratchFixture, CompletesAgainEveryTimerMaxWithTheTimerAndSoundReset) {
  input.step();
  float timerAtCompletion = -1;
  bool playingAtCompletion = true;
  item.onComplete.addListener([&] {
    timerAtCompletion = item.timer;
    playingAtCompletion = sound.isPlaying();
  });
  run({1, 0});
  int frames = 0;
  // The limit of 200 frames ends the loop if the item does not complete.
  while (completions == 0 && frames < 200) {
    run({1, 20});
    ++frames;
  }
  EXPECT_NEAR(frames, 120, 1);
  EXPECT_GE(timerAtCompletion, item.timerMax);
  EXPECT_TRUE(playingAtCompletion);  // stopped after the listeners
  EXPECT_EQ(item.timer, 0);
  EXPECT_FALSE(sound.isPlaying());
  run({1, 20});
  EXPECT_FLOAT_EQ(item.timer, kFrame);  // counting afresh
  EXPECT_TRUE(sound.isPlaying());
  // With the single frame above, this gives one frame more than the first round needed, enough for
  // a second completion but not for a third.
  run({frames, 20});
  EXPECT_EQ(completions, 2);
}

TEST_F(ScratchFixture, TargetModeCountsOnlyTheTargetsContactsAndNotThePointer) {
  engine::PhysicsSystem::of(ctx);
  auto collider = [&](engine::GameObject& g, engine::Vec2 size, bool trigger) {
    auto& b = g.addComponent<engine::BoxCollider2D>();
    b.setSize(size);
    b.setTrigger(trigger);
  };
  collider(coin, {400, 400}, true);
  // Makes a solid kinematic body parked at (3000, 3000), far from the coin, until the test moves
  // it.
  auto mover = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& g = ctx.createObject(name);
    g.transform().setPosition({3000, 3000, 0});
    collider(g, {50, 50}, false);
    g.addComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType2D::Kinematic);
    return g;
  };
  engine::GameObject& sponge = mover("Sponge");
  engine::GameObject& other = mover("Other");
  item.target = sponge;
  // With the reset on, the target's leaving shows as a timer back at 0.
  item.resetTimerOnDetouch = true;
  const Vec2 onCoin = at({0, 0});
  input.step();
  run({1, 0});
  run({30, 20});  // the pointer over the item is no touch here
  EXPECT_EQ(item.timer, 0);

  other.transform().setPosition({onCoin.x, onCoin.y, 0});
  run({10, 20});
  EXPECT_EQ(item.timer, 0);
  // Both bodies are on the coin now, but the sponge is the target. The finger keeps rubbing
  // because the timer still needs the pointer's speed as well as the contact.
  sponge.transform().setPosition({onCoin.x, onCoin.y, 0});
  run({3, 20});  // the contact comes after a physics step
  ASSERT_TRUE(item.isTouching->value);
  float before = item.timer;
  run({30, 20});
  EXPECT_NEAR(item.timer - before, 30 * kFrame, 1e-4);
  // The other body's exit must not end the touch that the target began.
  other.transform().setPosition({3000, 3000, 0});
  run({3, 20});
  EXPECT_TRUE(item.isTouching->value);
  EXPECT_GT(item.timer, before);
  // Contacts still count while the component is switched off.
  item.setEnabled(false);
  sponge.transform().setPosition({3000, 3000, 0});
  run({3, 20});
  EXPECT_FALSE(item.isTouching->value);
  EXPECT_EQ(item.timer, 0);  // reset on leaving
  // A switched-off emitter tells nothing.
  emitter.setEnabled(false);
  sponge.transform().setPosition({onCoin.x, onCoin.y, 0});
  run({3, 20});
  EXPECT_FALSE(item.isTouching->value);
}

TEST_F(ScratchFixture, TheButtonsInteractableFlagDecidesWhetherThePointerTouches) {
  input.step();
  EXPECT_EQ(item.btn.get(), &button);
  button.interactable = false;
  run({1, 0});
  run({30, 20});
  EXPECT_FALSE(item.isTouching->value);
  EXPECT_EQ(item.timer, 0);
  button.interactable = true;
  // The finger is still down, so it has to leave the item and come back for the button to report a
  // new touch.
  run({1, 0, true});
  run({1, 0});
  run({30, 20});
  EXPECT_TRUE(item.isTouching->value);
  EXPECT_GT(item.timer, 0);
}

TEST_F(ScratchFixture, AHolderHandedInBeforeTheStartIsKeptAndDrivesTheTouch) {
  auto holder = std::make_shared<ScratchableItem::PrimitiveRef<bool>>(false);
  EXPECT_EQ(&item.Init(holder), &item);
  engine::GameObject& sponge = ctx.createObject("Sponge");
  // The sponge has no collider either, so no contact writes to the holder and the test alone sets
  // its value.
  item.target = sponge;  // so the pointer cannot touch it
  input.step();
  EXPECT_EQ(item.isTouching, holder);
  run({1, 0});
  run({20, 20});
  EXPECT_EQ(item.timer, 0);
  // The finger has already rubbed for 20 frames, so its speed is up and the next 20 frames count
  // in full.
  holder->value = true;
  run({20, 20});
  EXPECT_NEAR(item.timer, 20 * kFrame, 1e-4);
}

}  // namespace
