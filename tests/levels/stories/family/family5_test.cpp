// Family5 through its scene: the sock jams the music box's handle; freed,
// the handle turned for two seconds without a pause wins once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/family5.h"

namespace family5_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

// A turn is grab, then one or more circle calls, then release. angle_ carries over between circle
// calls, so a second call goes on from where the finger stopped instead of jumping back.
class Family5Test : public DragTest {
 protected:
  void SetUp() override { open("Family5"); }
  Family5& script() { return component<Family5>("Canvas/Level"); }
  void freeHandle() {
    drag(Level + "Sock", Level + "SockAway");
    game.frames(2);
  }
  // The finger on the handle's rim, circling it at a turn a second.
  void grab() {
    // At angle 0 rim gives the position of P0 itself, so each grab starts from the same point on
    // the handle.
    angle_ = 0;
    lastPoint_ = rim();
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
  }
  void circle(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      // Six degrees per frame at 60 frames a second is 360 degrees a second; circle(1.5f) takes 90
      // steps and ends 540 degrees further on.
      angle_ += 6;
      moveTo(rim(), 1.0f / 60);
    }
  }
  engine::Vec2 rim() {
    const engine::Vec2 c = at(Level + "Handle"), r = at(Level + "P0") - c;
    const float a = angle_ * 3.14159265f / 180;
    // P0's offset from the handle's centre, rotated by angle_: at 90 degrees (x, y) becomes (-y,
    // x). With y pointing down on the screen, a growing angle runs clockwise.
    return c + engine::Vec2{r.x * std::cos(a) - r.y * std::sin(a), r.x * std::sin(a) + r.y * std::cos(a)};
  }
  bool sounding(const char* source) { return component<engine::AudioSource>(Level + source).isPlaying(); }
  float angle_ = 0;
};

TEST_F(Family5Test, FreedAndTurnedTwoSecondsWithoutAPauseWinsOnce) {
  freeHandle();
  EXPECT_FALSE(script().isBlocked);
  grab();
  circle(1.8f);
  EXPECT_FALSE(script().over);
  circle(0.4f);
  EXPECT_TRUE(script().over);
  // Turning past the win must not earn a second pass, which expectPassesOnce checks below.
  circle(1);  // turning on after the win
  release();
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Family5Test, TurningWhileJammedMakesNoProgress) {
  EXPECT_TRUE(script().isBlocked);
  grab();
  // Three seconds would be enough to win with the handle free, so only the jam keeps the timer at
  // 0.
  circle(3);
  release();
  EXPECT_EQ(script().timer, 0);
  EXPECT_FALSE(script().over);
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Family5Test, APauseInTheTurningStartsTheTwoSecondsAgain) {
  freeHandle();
  grab();
  circle(1);
  game.advance(1);  // held still: the average turn dies down within the second
  EXPECT_EQ(script().timer, 0);
  EXPECT_FALSE(script().over);
  // Had the first second been kept, this would make 2.5 s and win; only with 0.7 more, 2.2 s since
  // the pause, is it over.
  circle(1.5f);
  EXPECT_FALSE(script().over);
  circle(0.7f);
  EXPECT_TRUE(script().over);
  release();
}

TEST_F(Family5Test, ThePressPlaysTheClunkWhileJammedAndTheTuneWhenFree) {
  struct Case {
    const char* name;
    bool free;
    const char* heard;
    const char* silent;
  };
  for (const Case& c : {Case{"Jammed", false, "Clunk", "Tune"}, Case{"Free", true, "Tune", "Clunk"}}) {
    SCOPED_TRACE(c.name);
    game.loadScene("Family5");
    game.frames(1);
    if (c.free) freeHandle();
    // The finger is put down but never circled, so the sound comes from the press alone, and
    // letting go must stop it.
    grab();
    EXPECT_TRUE(sounding(c.heard));
    EXPECT_FALSE(sounding(c.silent));
    release();
    EXPECT_FALSE(sounding(c.heard));
  }
}

}  // namespace family5_test
