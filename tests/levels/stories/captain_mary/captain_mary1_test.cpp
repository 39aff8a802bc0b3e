// CaptainMary1 through its scene: the map laid on the board lets the candle
// move; the candle brought to the map shows the treasure's mark and wins once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "levels/drag_fixture.h"

namespace captain_mary1_test {

using level_test::DragTest;

// Drags play the level's two steps, and the tests read which objects are active, whether the Image
// on CandlePlace is enabled and how many snap sounds play. SetUp first opens the scene, then
// registers a clip of its own as the snap sound, so that playing(snap) has a known clip to count.
// One test takes the steps in order, and the others try a step too early or in the wrong spot.
const std::string Level = "Canvas/Level";
const std::string Map = Level + "/Map", Board = Level + "/trig1", Candle = Level + "/candle",
                  Place = Level + "/CandlePlace";

class CaptainMary1Test : public DragTest {
 protected:
  void SetUp() override {
    open("CaptainMary1");
    snap = sound("snap_mary1", 10);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  bool placedCandleShown() { return component<engine::Image>(Place).enabled(); }
  std::shared_ptr<engine::AudioClip> snap;
};

TEST_F(CaptainMary1Test, MapThenCandleShowsTheMarkAndWinsOnce) {
  EXPECT_FALSE(dragEnabled(Candle));
  ASSERT_TRUE(slideUntil(Map, Board, [&] { return !shown(Map); }));
  EXPECT_EQ(playing(snap), 1);
  EXPECT_FALSE(shown(Level + "/Board"));
  EXPECT_TRUE(shown(Level + "/Blank"));
  EXPECT_TRUE(dragEnabled(Candle));
  ASSERT_TRUE(slideUntil(Candle, Place, [&] { return !shown(Candle); }));
  EXPECT_TRUE(placedCandleShown());
  EXPECT_FALSE(shown(Level + "/Blank"));
  EXPECT_TRUE(shown(Level + "/Treasure"));
  expectPassesOnce();
}

TEST_F(CaptainMary1Test, TheCandleStaysBeforeTheMapLiesInPlace) {
  // Taken before the drag, so the check holds whether the candle never moves or returns within the
  // second that follows.
  const engine::Vec3 home = world(Candle);
  drag(Candle, Place);
  game.advance(1);
  EXPECT_NEAR(world(Candle).x, home.x, 0.5f);
  EXPECT_NEAR(world(Candle).y, home.y, 0.5f);
  EXPECT_FALSE(placedCandleShown());
  EXPECT_EQ(passes(), 0);
}

TEST_F(CaptainMary1Test, TheMapOnAnythingButTheBoardChangesNothing) {
  // The scene is not reopened between the two targets, so the second drag also needs the first to
  // have left the map in play.
  for (const std::string& elsewhere : {Place, Candle}) {
    SCOPED_TRACE(elsewhere);
    drag(Map, elsewhere);
    game.advance(1);
    EXPECT_TRUE(shown(Map));
    EXPECT_TRUE(shown(Level + "/Board"));
    EXPECT_FALSE(shown(Level + "/Blank"));
    EXPECT_FALSE(dragEnabled(Candle));
    EXPECT_EQ(playing(snap), 0);
  }
  // The extra time would bring out a win or a failure that comes with a delay.
  game.advance(2);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace captain_mary1_test
