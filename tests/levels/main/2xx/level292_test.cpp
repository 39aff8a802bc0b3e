// Level292 through its scene: the rocket flies back and forth, 5 s each
// way, eased; the question mark dragged into the crystal ball shows the
// answer there, and the level passes a second later wherever the rocket is.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "engine/tween/ease.h"
#include "levels/main/2xx/level292.h"
#include "levels/drag_fixture.h"

namespace level292_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Mark = L + "QuestionMark", Ball = L + "Ball", Rocket = L + "Rocket";

class Level292Test : public DragTest {
 protected:
  std::shared_ptr<engine::AudioClip> snap;
  void openWithSnap() {
    open("CaptainMary392");
    snap = sound("snap292", 10);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
  }
  bool answered() { return object(L + "Ball/Planet").activeSelf(); }
};

TEST_F(Level292Test, TheRocketFliesOutAndBackEasedFiveSecondsEachWay) {
  open("CaptainMary392");
  engine::Vec3 from = world(Rocket), to = world(L + "RocketTarget");
  // The flight began with the first frame; at full speed a frame either
  // way is 5 units.
  double start = game.ctx().time().time - 1.0 / 60;
  for (float at : {1.0f, 2.5f, 4.0f, 5.0f, 6.5f, 8.0f, 10.0f, 11.5f}) {
    game.advance(at - static_cast<float>(game.ctx().time().time - start));
    float t = static_cast<float>(game.ctx().time().time - start);
    float leg = std::fmod(t, 10.0f);
    float along = leg <= 5 ? leg / 5 : (10 - leg) / 5;
    float k = engine::tween::evaluateEase(engine::tween::Ease::InOutQuad, along);
    EXPECT_NEAR(world(Rocket).x, from.x + (to.x - from.x) * k, 10) << "at " << t << " s";
    EXPECT_NEAR(world(Rocket).y, from.y + (to.y - from.y) * k, 2) << "at " << t << " s";
  }
}

struct WhenCase {
  const char* name;
  float wait;  // seconds of flight before the drag
};

class Level292When : public Level292Test, public ::testing::WithParamInterface<WhenCase> {};

TEST_P(Level292When, TheBallAnswersASecondAfterTheContact) {
  openWithSnap();
  game.advance(GetParam().wait);
  ASSERT_TRUE(slideUntil(Mark, Ball, [&] { return answered(); }));
  EXPECT_FALSE(object(Mark).activeSelf());
  EXPECT_EQ(playing(snap), 1);
  engine::Vec3 rocket = world(Rocket);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // The rocket flies on.
  EXPECT_NE(world(Rocket), rocket);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Flight, Level292When,
                         ::testing::Values(WhenCase{"SettingOff", 0.2f}, WhenCase{"FarEnd", 4.8f},
                                           WhenCase{"OnTheWayBack", 7}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level292Test, TheQuestionMarkDroppedAnywhereElseFloatsBack) {
  openWithSnap();
  engine::Vec3 home = world(Mark);
  // Up into the sky, and down to the floor beside it.
  for (engine::Vec2 where : {at(L + "Star3"), at(Mark) + engine::Vec2{100, -300}}) {
    drag(Mark, where);
    game.advance(1);
    EXPECT_NEAR(world(Mark).x, home.x, 0.5f) << where.x << ", " << where.y;
    EXPECT_NEAR(world(Mark).y, home.y, 0.5f) << where.x << ", " << where.y;
  }
  // Thrown at the rocket itself.
  drag(Mark, at(Rocket));
  game.advance(1);
  EXPECT_FALSE(answered());
  EXPECT_EQ(playing(snap), 0);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
}

}  // namespace level292_test
