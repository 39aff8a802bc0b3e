// Level257 through its scene: the tissue dragged onto the crying woman
// dries her tears and she smiles; the level passes 1.5 s later. Only the
// tissue's first pick-up rustles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/main/2xx/level257.h"
#include "levels/drag_fixture.h"

namespace level257_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Tissue = L + "Tissue", Woman = L + "Woman";

class Level257Test : public DragTest {
 protected:
  std::shared_ptr<engine::AudioClip> rustle, clean, smile;
  void openWithSounds() {
    rustle = sound("level257_tissue", 10);
    clean = sound("level257_clean", 10);
    smile = sound("level257_smile", 10);
    open("SmithJoe2357");
  }
  bool smiling() { return sprite(Woman) == "emoji:😊"; }
};

struct DropCase {
  const char* name;
  const char* on;  // a target, or a point in canvas units from the centre
  float x, y;
  bool dries;
};

class Level257Drops : public Level257Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level257Drops, OnlyHerFaceTakesTheTissue) {
  const DropCase& c = GetParam();
  openWithSounds();
  engine::Vec3 home = world(Tissue);
  if (c.on) {
    EXPECT_EQ(slideUntil(Tissue, c.on, [&] { return smiling(); }), c.dries);
  } else {
    drag(Tissue, at("Canvas/Level") + engine::Vec2{c.x, c.y});
  }
  EXPECT_EQ(playing(rustle), 1);
  EXPECT_EQ(smiling(), c.dries);
  EXPECT_EQ(playing(clean), c.dries ? 1 : 0);
  EXPECT_EQ(component<TriggerEmitter>(Tissue).enabled(), !c.dries);
  EXPECT_TRUE(dragEnabled(Tissue));
  if (!c.dries) {
    game.advance(1);
    EXPECT_NEAR(world(Tissue).y, home.y, 0.5f);
    game.advance(2);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(playing(smile), 0);
    return;
  }
  EXPECT_EQ(playing(smile), 0);
  game.advance(0.4f);
  EXPECT_EQ(playing(smile), 1);  // 0.4 s after the contact
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.25f);  // 1.5 s after
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // The tissue still moves, but meeting her again does nothing more.
  drag(Tissue, Woman);
  game.advance(2);
  EXPECT_EQ(playing(clean), 1);
  EXPECT_EQ(playing(smile), 1);
  EXPECT_EQ(playing(rustle), 1);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level257Drops,
                         ::testing::Values(DropCase{"OnHer", "Canvas/Level/Woman", 0, 0, true},
                                           DropCase{"OnTheBenchBesideHer", nullptr, 200, -260, false},
                                           DropCase{"InTheAir", nullptr, 300, 350, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level257Test, OnlyTheFirstPickUpRustles) {
  openWithSounds();
  for (int i = 0; i < 3; ++i) {
    drag(Tissue, at(Tissue) + engine::Vec2{0, 200});
    game.advance(0.7f);
  }
  EXPECT_EQ(playing(rustle), 1);
  EXPECT_FALSE(smiling());
  ASSERT_TRUE(slideUntil(Tissue, Woman, [&] { return smiling(); }));
  EXPECT_EQ(playing(rustle), 1);
}

}  // namespace level257_test
