// Family10 through its scene: the modem behind the sofa can be pressed only
// while a second finger holds the sofa tipped up; the first press wins once.
#include <gtest/gtest.h>

#include <string>

#include "core/components/rotateable_item.h"
#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"

namespace family10_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family10Test : public DragTest {
 protected:
  void SetUp() override { open("Family10"); }
  void tipSofa() {
    fingerDown(0, Level + "SofaGrip");
    fingerMove(0, at(Level + "SofaUp"));
  }
  void pressModem() {
    fingerDown(1, Level + "Modem");
    fingerUp(1);
  }
  float sofaTurn() { return object(Level + "Sofa").transform().localEulerAngles().z; }
  bool games() { return component<engine::AudioSource>("Canvas/Level").isPlaying(); }
};

TEST_F(Family10Test, TheModemPressedWhileTheSofaIsHeldUpWinsOnce) {
  EXPECT_TRUE(games());
  tipSofa();
  EXPECT_GT(sofaTurn(), 40);
  pressModem();
  EXPECT_TRUE(object(Level + "Playing").activeSelf());
  EXPECT_FALSE(object(Level + "Screens").activeSelf());
  EXPECT_FALSE(games());
  pressModem();  // only the first press counts
  fingerUp(0);
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.1));
  EXPECT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Family10Test, TheSofaFallsBackAtEveryReleaseAndHidesTheModem) {
  tipSofa();
  fingerUp(0);
  EXPECT_NEAR(sofaTurn(), 0, 0.01f);
  pressModem();  // the press lands on the sofa
  EXPECT_TRUE(object(Level + "Screens").activeSelf());
  // The next hold turns from upright again, not from where it was let go.
  fingerDown(0, Level + "SofaGrip");
  EXPECT_NEAR(sofaTurn(), 0, 0.01f);
  EXPECT_NEAR(component<RotateableItem>(Level + "Sofa").angle, 0, 0.01f);
  fingerUp(0);
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

}  // namespace family10_test
