// Family4 through its scene: breakfast for the baby, the girl and the boy;
// the mother smiles and the level passes once all three are happy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/family/family4.h"

namespace family4_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

// The helpers split into those that wait and those that don't: fryEgg and pour let game time run
// until their step has finished, while bottle and panToPlate return as soon as the drag ends. Milk
// and Egg come out of the fridge, so openFridge goes before either is dragged.
class Family4Test : public DragTest {
 public:
  void SetUp() override {
    open("Family4");
    boySmile = sound("family4_boy", 0.5);
  }
  bool shown(const std::string& name) { return object(Level + name).activeSelf(); }
  void openFridge() {
    tap(Level + "FridgeClosed");
    game.frames(2);
  }
  void bottle() { drag(Level + "Bottle", Level + "babySad"); }
  void fryEgg() {
    // The pan can be carried only after two seconds of frying, so the 2.1 s wait lets panToPlate
    // follow at once.
    drag(Level + "Egg", Level + "tava");
    game.advance(2.1f);
  }
  void panToPlate() { drag(Level + "tava", Level + "eggTrig"); }
  void pour(const char* box) {
    drag(Level + box, Level + "cerealBowl");
    game.advance(1.1f);
  }
  const std::string& bowl() { return component<engine::Image>(Level + "cerealBowl/CerealImg").sprite(); }
  std::shared_ptr<engine::AudioClip> boySmile;
};

TEST_F(Family4Test, CerealAndMilkInEitherOrderMakeTheBoyHappyWithHisSmileOnlyWhenTheCerealComesSecond) {
  struct Order {
    const char* first;
    const char* second;
    bool smile;
  };
  // Each order gets a newly loaded scene, since a box once poured stays locked and count would
  // carry over.
  for (const Order& o : {Order{"CerealBox", "Milk", false}, Order{"Milk", "CerealBox", true}}) {
    SCOPED_TRACE(o.first);
    game.loadScene("Family4");
    game.frames(1);
    openFridge();
    pour(o.first);
    // The first pour already makes the bowl's picture visible, whichever box it came from, but
    // leaves the boy sad.
    EXPECT_TRUE(component<engine::Image>(Level + "cerealBowl/CerealImg").enabled());
    EXPECT_TRUE(shown("JackSad"));
    // The used box is back at its place and cannot be used again.
    EXPECT_TRUE(shown(o.first));
    EXPECT_FALSE(dragEnabled(Level + o.first));
    drag(Level + o.second, Level + "cerealBowl");
    game.advance(1.2f);
    EXPECT_EQ(playing(boySmile), o.smile ? 1 : 0);
    EXPECT_EQ(bowl(), "bowl_cereal_milk");
    EXPECT_TRUE(shown("JackHappy"));
    // Two pours into the bowl make one happy child, so count is 1 and not 2.
    EXPECT_EQ(component<Family4>("Canvas/Level").count, 1);
  }
}

TEST_F(Family4Test, ThreeHappyChildrenMakeTheMotherSmileAndWinOnce) {
  openFridge();
  EXPECT_TRUE(shown("Milk"));
  EXPECT_TRUE(shown("Egg"));
  bottle();
  EXPECT_TRUE(shown("BabyHappy"));
  fryEgg();
  panToPlate();
  EXPECT_TRUE(shown("NancyHappy"));
  EXPECT_TRUE(shown("eggTrig/EggOnPlate"));
  EXPECT_FALSE(shown("tava/EggCooked"));
  EXPECT_TRUE(shown("MomSad")) << "two of three children";
  pour("CerealBox");
  // Dragged directly rather than through pour, whose 1.1 s wait could run past the moment the
  // mother smiles.
  drag(Level + "Milk", Level + "cerealBowl");
  ASSERT_TRUE(runUntil([&] { return shown("MomHappy"); }, 1.5));
  // The win effect must appear between 0.9 s and 1.2 s after the smile: none at 0.9, then one
  // within the next 0.3.
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Family4Test, ThePanStaysPutUntilTheEggHasFriedForTwoSeconds) {
  openFridge();
  const engine::Vec2 home = anchored(Level + "tava");
  drag(Level + "tava", Level + "eggTrig");  // no egg yet
  EXPECT_EQ(anchored(Level + "tava").y, home.y);
  drag(Level + "Egg", Level + "tava");
  EXPECT_TRUE(shown("tava/EggShell"));
  game.advance(1.5f);
  drag(Level + "tava", Level + "eggTrig");  // still frying
  EXPECT_TRUE(shown("NancySad"));
  EXPECT_EQ(anchored(Level + "tava").y, home.y);
  // 1.5 s and 0.6 s make 2.1, past the two seconds even without the time the refused drag took.
  game.advance(0.6f);
  EXPECT_TRUE(shown("tava/EggCooked"));
  panToPlate();
  EXPECT_TRUE(shown("NancyHappy"));
  // The pan is back on the stove, used up.
  EXPECT_EQ(anchored(Level + "tava").x, home.x);
  EXPECT_EQ(anchored(Level + "tava").y, home.y);
  EXPECT_FALSE(dragEnabled(Level + "tava"));
}

}  // namespace family4_test
