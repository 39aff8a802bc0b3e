// Level272 through its scene: a box blocks the left fan, a plant and a pile
// of books the right one. A fan turns only while nothing lies on its zone;
// both free cool the man down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_system.h"
#include "levels/main/2xx/level272.h"
#include "levels/drag_fixture.h"

namespace level272_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
// Free spots away from both zones, in screen pixels.
const engine::Vec2 kAside[] = {{325, 510}, {700, 560}, {860, 460}};

class Level272Test : public DragTest {
 protected:
  void SetUp() override {
    open("CaptainMary372");
    game.frames(2);  // the first contacts count what lies on the zones
  }
  float angle(const std::string& fan) { return object(L + fan + "/Blades").transform().eulerAngles().z; }
  // The blades move over the next tenth of a second.
  bool turning(const std::string& fan) {
    float before = angle(fan);
    game.advance(0.1f);
    return std::abs(angle(fan) - before) > 1;
  }
  engine::tween::Tween* spin(const char* id) {
    auto running = engine::tween::TweenSystem::of(game.ctx()).tweens(id);
    return running.empty() ? nullptr : running[0].get();
  }
  void moveAside(const std::string& item, int spot) { drag(L + item, kAside[spot]); }
};

struct BlockCase {
  const char* name;
  std::vector<std::string> moved;  // dragged aside, in order
  bool fan1Turns;
  bool fan2Turns;
};

class Level272Blocks : public Level272Test, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(Level272Blocks, AFanTurnsOnlyWithNothingOnItsZone) {
  const BlockCase& c = GetParam();
  for (std::size_t i = 0; i < c.moved.size(); ++i) moveAside(c.moved[i], static_cast<int>(i));
  EXPECT_EQ(turning("Fan1"), c.fan1Turns);
  EXPECT_EQ(turning("Fan2"), c.fan2Turns);
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(object(L + "FaceSad").activeSelf());
  EXPECT_FALSE(object(L + "FaceHappy").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Blocks, Level272Blocks,
                         ::testing::Values(BlockCase{"AllInPlace", {}, false, false},
                                           BlockCase{"BoxAway", {"Box"}, true, false},
                                           BlockCase{"OneOfTwoAway", {"Plant"}, false, false},
                                           BlockCase{"BothOnTheRightAway", {"Books", "Plant"}, false, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level272Test, ATurningFanGoesOnWhileTheOtherChangesAndStopsWhenBlockedAgain) {
  moveAside("Box", 0);
  engine::tween::Tween* first = spin("fan1");
  ASSERT_NE(first, nullptr);
  moveAside("Plant", 1);
  drag(L + "Plant", L + "Zone2");
  EXPECT_EQ(spin("fan1"), first);
  EXPECT_TRUE(turning("Fan1"));
  // The box back on its zone stops the blades at once, where they are.
  press(L + "Box");
  moveTo(at(L + "Zone1"));
  game.frames(2);
  float stopped = angle("Fan1");
  EXPECT_EQ(spin("fan1"), nullptr);
  EXPECT_FALSE(turning("Fan1"));
  EXPECT_EQ(angle("Fan1"), stopped);
  release();
}

TEST_F(Level272Test, BothFreeCoolTheManDownOnce) {
  auto hot = sound("level272_test_hum", 30);  // the scene's own clip does not ship
  auto whoosh = sound("level272_wind", 1);
  auto& hum = component<engine::AudioSource>("Canvas/Level");
  hum.setClip(hot);
  hum.play();
  moveAside("Box", 0);
  moveAside("Plant", 1);
  ASSERT_TRUE(hum.isPlaying());
  EXPECT_EQ(playing(whoosh), 0);
  // The moment the books leave the zone.
  ASSERT_TRUE(slideUntil(L + "Books", L + "Fan2/Base", [&] { return playing(whoosh) == 1; }));
  EXPECT_FALSE(hum.isPlaying());
  game.advance(0.4f);
  EXPECT_TRUE(object(L + "FaceSad").activeSelf());
  EXPECT_FALSE(object(L + "FaceHappy").activeSelf());
  game.advance(0.15f);
  EXPECT_FALSE(object(L + "FaceSad").activeSelf());
  EXPECT_TRUE(object(L + "FaceHappy").activeSelf());
  game.advance(0.85f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(turning("Fan1"));
  EXPECT_TRUE(turning("Fan2"));
  // Blocking a fan and freeing it again after the win changes nothing: the fans keep turning.
  drag(L + "Box", L + "Zone1");
  EXPECT_TRUE(turning("Fan1"));
  moveAside("Box", 0);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(playing(whoosh), 0);
  expectPassesOnce();
}

}  // namespace level272_test
