// Level240 through its scene: the balloon brought within 100 units of the
// crying baby jumps into her hand, the crying stops and she smiles; the
// level passes a second later.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "levels/main/2xx/level240.h"
#include "levels/drag_fixture.h"
#include "levels/main/shared/drops.h"

namespace level240_test {

using engine::Vec2;
using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Balloon = L + "Balloon", Baby = L + "Baby";

class Level240Test : public DragTest {
 protected:
  std::shared_ptr<engine::AudioClip> cry, smile, snap;
  void openWithSounds() {
    cry = sound("level240_cry", 30);
    smile = sound("level240_smile", 10);
    open("SmithJoe340");
    snap = sound("snap240", 10);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
  }
  bool smiling() { return sprite(Baby) == "emoji:😊"; }
  void expectInHand() {
    EXPECT_NEAR(world(Balloon).x, world(L + "BalloonPos").x, 0.01f);
    EXPECT_NEAR(world(Balloon).y, world(L + "BalloonPos").y, 0.01f);
  }
};

struct NearCase {
  const char* name;
  Vec2 offset;  // from the baby, world units
  bool takes;
};

class Level240Near : public Level240Test, public ::testing::WithParamInterface<NearCase> {};

TEST_P(Level240Near, OnlyCloserThanAHundredUnits) {
  const NearCase& c = GetParam();
  openWithSounds();
  LevelDrops::PutAt(object(Balloon).transform(), world(Baby).xy() + c.offset);
  game.frames(1);
  EXPECT_EQ(smiling(), c.takes);
  EXPECT_EQ(object(L + "Tears").activeSelf(), !c.takes);
  EXPECT_EQ(playing(cry), c.takes ? 0 : 1);
  EXPECT_EQ(dragEnabled(Balloon), !c.takes);
  if (c.takes) expectInHand();
  game.advance(1.1f);
  EXPECT_EQ(correct().size(), c.takes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Distances, Level240Near,
                         ::testing::Values(NearCase{"OnHer", {0, 0}, true}, NearCase{"JustInside", {99.9f, 0}, true},
                                           NearCase{"ExactlyAHundred", {100, 0}, false},
                                           NearCase{"AHundredAslant", {-60, 80}, false},
                                           NearCase{"JustInsideAslant", {-59.9f, 79.9f}, true},
                                           NearCase{"Beyond", {0, 140}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level240Test, DraggedCloseTheBalloonJumpsIntoHerHandAndStaysThereUnderTheFinger) {
  openWithSounds();
  EXPECT_EQ(playing(cry), 1);
  lastPoint_ = at(Balloon);
  press(Balloon);
  for (int i = 0; i < 60 && !smiling(); ++i) moveTo(lastPoint_ + (at(Baby) - lastPoint_) * 0.1f, 1.0f / 60);
  ASSERT_TRUE(smiling());
  // At once: the crying stops, the snap sounds, the balloon is in her hand.
  EXPECT_EQ(playing(cry), 0);
  EXPECT_EQ(playing(snap), 1);
  EXPECT_EQ(playing(smile), 0);
  EXPECT_FALSE(object(L + "Tears").activeSelf());
  EXPECT_FALSE(dragEnabled(Balloon));
  expectInHand();
  // The finger goes on and is lifted far away: the balloon does not follow
  // and does not glide back.
  moveTo(at(L + "Window"), 0.25f);
  EXPECT_EQ(playing(smile), 1);  // 0.2 s after
  release();
  game.advance(0.6f);
  expectInHand();
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);  // a second after
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // Dragged again, it stays where it is and nothing more comes.
  drag(Balloon, L + "Window");
  game.advance(1.2f);
  expectInHand();
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(playing(snap), 1);
  expectPassesOnce();
}

TEST_F(Level240Test, ABalloonLetGoShortOfHerFloatsBackToTheWindow) {
  openWithSounds();
  engine::Vec3 home = world(Balloon);
  // Half way down, well out of reach.
  drag(Balloon, (at(Balloon) + at(Baby)) * 0.5f);
  game.advance(1);
  EXPECT_NEAR(world(Balloon).x, home.x, 0.5f);
  EXPECT_NEAR(world(Balloon).y, home.y, 0.5f);
  EXPECT_FALSE(smiling());
  EXPECT_EQ(playing(cry), 1);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
}

}  // namespace level240_test
