// Level288 through its scene: the coffee from the cupboard and the water
// from the kettle, once it is off the stove, go into the cup in either
// order; the full cup given to the man wins.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "engine/audio/audio_source.h"
#include "levels/main/2xx/level288.h"
#include "levels/drag_fixture.h"

namespace level288_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Coffee = L + "Coffee", Kettle = L + "KettleOnStove", HotKettle = L + "HotKettle", Cup = L + "Cup",
                  CupFull = L + "CupFull", Man = L + "Man";

class Level288Test : public DragTest {
 protected:
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  float scale(const std::string& path) { return object(path).transform().localScale().x; }
  void openCupboard() { tap(L + "ClosetClosed"); }
  // The kettle switched off, and the two seconds until it can be taken.
  void switchOff() {
    tap(Kettle);
    game.advance(2.05f);
  }
};

TEST_F(Level288Test, TheCupboardOpensOnTheCoffeeAndTheKettleIsSwitchedOffOnce) {
  open("CaptainMary388");
  EXPECT_FALSE(shown(Coffee));
  openCupboard();
  EXPECT_FALSE(shown(L + "ClosetClosed"));
  EXPECT_TRUE(shown(L + "ClosetOpen"));
  EXPECT_TRUE(shown(Coffee));
  tap(Kettle);
  EXPECT_FALSE(component<ButtonExtended>(Kettle).interactable);
  game.advance(1.9f);
  EXPECT_TRUE(shown(Kettle));
  EXPECT_FALSE(shown(HotKettle));
  tap(Kettle);  // pressed again: no second wait
  game.advance(0.15f);
  EXPECT_FALSE(shown(Kettle));
  EXPECT_TRUE(shown(HotKettle));
  // Neither poured, the cup stays empty and the man waits.
  game.advance(3);
  EXPECT_TRUE(shown(Cup));
  EXPECT_FALSE(shown(CupFull));
  EXPECT_TRUE(correct().empty());
}

struct CoffeeCase {
  const char* name;
  bool coffeeFirst;
};

class Level288Orders : public Level288Test, public ::testing::WithParamInterface<CoffeeCase> {};

TEST_P(Level288Orders, CoffeeAndWaterInEitherOrderFillTheCup) {
  auto boiling = sound("level288_boiling", 30);
  open("CaptainMary388");
  auto& kettleSound = component<engine::AudioSource>("Canvas/Level");
  EXPECT_TRUE(kettleSound.isPlaying());
  const bool coffeeFirst = GetParam().coffeeFirst;
  const std::string first = coffeeFirst ? Coffee : HotKettle, second = coffeeFirst ? HotKettle : Coffee;
  if (coffeeFirst)
    openCupboard();
  else
    switchOff();
  ASSERT_TRUE(slideUntil(first, Cup, [&] { return !component<TriggerEmitter>(first).enabled(); }));
  EXPECT_FALSE(dragEnabled(first));
  game.advance(0.1f);
  EXPECT_GT(scale(Cup), 1.2f);  // the cup pulses
  game.advance(1);
  EXPECT_NEAR(scale(Cup), 1, 1e-3);
  EXPECT_NEAR(scale(first), 0, 1e-3);  // poured in
  EXPECT_TRUE(shown(Cup));
  EXPECT_FALSE(shown(CupFull));
  if (coffeeFirst)
    switchOff();
  else
    openCupboard();
  ASSERT_TRUE(slideUntil(second, Cup, [&] { return shown(CupFull); }));
  EXPECT_FALSE(shown(Cup));
  game.advance(1.1f);
  EXPECT_NEAR(scale(CupFull), 1, 1e-3);
  EXPECT_TRUE(correct().empty());
  // The full cup to the man: he drinks it and smiles.
  ASSERT_TRUE(slideUntil(CupFull, Man, [&] { return !component<TriggerEmitter>(CupFull).enabled(); }));
  EXPECT_FALSE(kettleSound.isPlaying());
  EXPECT_FALSE(dragEnabled(CupFull));
  game.advance(0.9f);
  EXPECT_TRUE(shown(L + "Man/FaceSad"));
  game.advance(0.15f);
  EXPECT_FALSE(shown(L + "Man/FaceSad"));
  EXPECT_TRUE(shown(L + "Man/FaceHappy"));
  engine::Vec3 mouth = world(L + "Man/Mouth"), cup = world(CupFull);
  EXPECT_NEAR(cup.x, mouth.x, 0.5f);
  EXPECT_NEAR(cup.y, mouth.y, 0.5f);
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  drag(CupFull, Man);
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level288Orders,
                         ::testing::Values(CoffeeCase{"CoffeeFirst", true}, CoffeeCase{"WaterFirst", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace level288_test
