// A tentacle dropped on a hero becomes his oar and lets him strike; strokes by
// turns push the monster 112 further each, the fourth drives it off and wins
// once, and the same hero striking twice in a row turns the monster over and
// reloads the level once.
#include "levels/stories/smith_joe/smith_joe15.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/object/transform.h"
#include "levels/stories/smith_joe/smith_joe_fixture.h"

namespace {

using smith_joe_test::SmithJoeTest;

// Arms the heroes by dragging tentacles onto them, then taps them to strike and follows the
// level's count and the monster's x. A hero cannot be pressed before he has his oar, so arm comes
// before any stroke that should count. Strokes by turns add to the count up to the fourth, which
// wins; a repeated one adds nothing and starts the fail.
class SmithJoe15Test : public SmithJoeTest {
 protected:
  void SetUp() override {
    stroke = sound("smith_joe15_stroke", 0.2);
    open("SmithJoe15");
  }
  bool pressable(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  void arm() {
    drag("Canvas/Level/tent1", "Canvas/Level/smith");
    drag("Canvas/Level/tent2", "Canvas/Level/joe");
  }
  // 'S' means Smith and any other letter Joe; the two frames let the tap take effect before the
  // caller looks.
  void strike(char who) {
    tap(who == 'S' ? "Canvas/Level/smith" : "Canvas/Level/joe");
    game.frames(2);
  }
  float monsterX() { return object("Canvas/Level/Monster").transform().anchoredPosition().x; }
  std::shared_ptr<engine::AudioClip> stroke;
};

TEST_F(SmithJoe15Test, ATentacleOnAHeroIsHisOar) {
  EXPECT_FALSE(pressable("Canvas/Level/smith"));
  EXPECT_FALSE(pressable("Canvas/Level/joe"));
  strike('S');
  EXPECT_EQ(component<SmithJoe15>("Canvas/Level").count, 0) << "no oar, no stroke";
  // Pressed, moved and released in separate steps, so the squid can be checked while the tentacle
  // is held: its own first tentacle is hidden and the second still shows.
  press("Canvas/Level/tent1");
  EXPECT_FALSE(shown("Canvas/Level/Monster/Squid/Tent1W"));
  EXPECT_TRUE(shown("Canvas/Level/Monster/Squid/Tent2W"));
  moveTo(at("Canvas/Level/smith"));
  release();
  EXPECT_FALSE(shown("Canvas/Level/tent1"));
  EXPECT_TRUE(shown("Canvas/Level/smith/Arm/Oar"));
  EXPECT_TRUE(pressable("Canvas/Level/smith"));
  EXPECT_FALSE(pressable("Canvas/Level/joe"));
  drag("Canvas/Level/tent2", "Canvas/Level/joe");
  EXPECT_TRUE(shown("Canvas/Level/joe/Arm/Oar"));
  EXPECT_TRUE(pressable("Canvas/Level/joe"));
}

TEST_F(SmithJoe15Test, StrokesByTurnsPushTheMonsterOffMarkByMark) {
  arm();
  int n = 0;
  for (char who : {'J', 'S', 'J'}) {
    strike(who);
    ++n;
    EXPECT_EQ(playing(stroke), 1);
    // Long enough for the push to end and the 0.2 s sound to die out, so the next stroke is heard
    // alone; the marks are 112, 224 and 336.
    game.advance(0.6f);
    EXPECT_NEAR(monsterX(), 112.0f * static_cast<float>(n), 0.01f);
  }
  strike('S');
  game.advance(0.3f);
  EXPECT_LT(monsterX(), 448) << "still on its way to the last mark";
  // The win is decided at the stroke, before the monster reaches the fourth mark at 4 * 112 = 448.
  EXPECT_TRUE(component<SmithJoe15>("Canvas/Level").over);
  game.advance(0.3f);
  EXPECT_GT(monsterX(), 448) << "and then off it goes";
  strike('J');
  strike('S');
  EXPECT_EQ(component<SmithJoe15>("Canvas/Level").count, 4) << "the strokes after the win change nothing";
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(SmithJoe15Test, TheSameHeroTwiceInARowTurnsTheMonsterOver) {
  const std::vector<std::string> kCases = {"SS", "JJ", "SJSS", "JSJJ"};
  for (const std::string& c : kCases) {
    SCOPED_TRACE(c);
    reopen("SmithJoe15");
    arm();
    for (char who : c) strike(who);
    // The strokes come only two frames apart, so the monster is caught in the middle of a push and
    // this x lies short of a mark.
    float stopped = monsterX();
    game.advance(1.05f);
    EXPECT_NEAR(std::fabs(object("Canvas/Level/Monster/Squid").transform().eulerAngles().z), 180, 0.5f);
    EXPECT_NEAR(monsterX(), stopped, 0.01f) << "its push stops where it is";
    // The other hero's turn would be a proper stroke in play, so a count that stays put shows the
    // level has stopped listening. For "SJSS" it is 3: the repeated last stroke was not counted
    // either.
    strike(c.back() == 'S' ? 'J' : 'S');
    EXPECT_EQ(component<SmithJoe15>("Canvas/Level").count, static_cast<int>(c.size()) - 1);
    expectFailsOnce(3);
    EXPECT_FALSE(pressable("Canvas/Level/smith")) << "afresh";
  }
}

}  // namespace
