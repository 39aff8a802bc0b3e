// Level290 through its scene: the remote's first press brings sport, the
// one after it the children's channel, which calms the crying baby.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/audio/audio_source.h"
#include "levels/main/2xx/level290.h"
#include "levels/drag_fixture.h"

namespace level290_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level290Test : public DragTest {
 protected:
  // The level's own source cries with a clip of its own.
  std::shared_ptr<engine::AudioClip> cry() {
    auto clip = sound("cry290", 30);
    auto& source = component<engine::AudioSource>("Canvas/Level");
    source.setClip(clip);
    source.play();
    return clip;
  }
};

struct PressCase {
  const char* name;
  int presses;
  const char* screen;  // the sprite after them
  bool calmed;
};

class Level290Presses : public Level290Test, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Level290Presses, OnlyThePressAfterSportWins) {
  const PressCase& c = GetParam();
  open("CaptainMary390");
  auto crying = cry();
  EXPECT_EQ(sprite(L + "Tv/Screen"), "emoji:📰");
  for (int i = 0; i < c.presses; ++i) {
    tap(L + "Remote");
    game.advance(0.2f);
  }
  EXPECT_EQ(sprite(L + "Tv/Screen"), c.screen);
  EXPECT_EQ(component<ButtonExtended>(L + "Remote").interactable, !c.calmed);
  game.advance(0.4f);
  EXPECT_EQ(playing(crying), c.calmed ? 0 : 1);
  EXPECT_EQ(object(L + "Baby/Crying").activeSelf(), !c.calmed);
  EXPECT_EQ(object(L + "Baby/Happy").activeSelf(), c.calmed);
  EXPECT_TRUE(wrong().empty());
  if (!c.calmed) {
    game.advance(5);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The remote is done: a further press changes nothing.
  tap(L + "Remote");
  game.frames(1);
  EXPECT_EQ(sprite(L + "Tv/Screen"), "emoji:🧸");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Presses, Level290Presses,
                         ::testing::Values(PressCase{"NewsToSport", 1, "emoji:⚽", false},
                                           PressCase{"SportToChildren", 2, "emoji:🧸", true},
                                           PressCase{"ThirdPressAfterWin", 3, "emoji:🧸", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level290_test
