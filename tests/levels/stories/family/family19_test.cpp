// Family19 through its scene: the lamp on, dad happy and both children
// combed make the photo good, which wins once; a photo taken sooner is
// spoilt and reloads the level once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/family19.h"
#include "levels/stories/family/reload_watch.h"

namespace family19_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family19Test : public DragTest {
 public:
  void SetUp() override { open("Family19"); }
  Family19& script() { return component<Family19>("Canvas/Level"); }
  bool shown(const std::string& name) { return object(Level + name).activeSelf(); }
  void lampOn() {
    tap(Level + "LampClosed");
    game.frames(2);
  }
  void bottle() { drag(Level + "Bottle", Level + "dadsad"); }
  // The comb held and rubbed between two points for seconds.
  void combBetween(const std::string& a, const std::string& b, float seconds) {
    lastPoint_ = at(Level + "Comb");
    press(Level + "Comb");
    for (int i = 0; i < static_cast<int>(seconds / 0.125f); ++i) moveTo(at(Level + (i % 2 ? b : a)), 0.125f);
    release();
  }
  void combBoth() {
    combBetween("K1a", "K1b", 2.5f);
    combBetween("K2a", "K2b", 2.5f);
  }
  void photo() {
    tap(Level + "Cam");
    game.frames(2);
  }
};

TEST_F(Family19Test, AGoodPhotoWinsOnceEvenWithTheLampSwitchedOffAfterIt) {
  lampOn();
  EXPECT_FALSE(shown("Darkness"));
  bottle();
  EXPECT_TRUE(shown("DadHappy"));
  combBoth();
  EXPECT_TRUE(shown("Kid1Combed"));
  EXPECT_TRUE(shown("Kid2Combed"));
  photo();
  EXPECT_FALSE(component<ButtonExtended>(Level + "Cam").interactable);
  tap(Level + "LampOpen");  // off again after the photo
  game.frames(2);
  EXPECT_TRUE(shown("Darkness"));
  game.advance(1.6f);
  EXPECT_TRUE(shown("Darkness2"));
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 3));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family19Test, ThePhotoTakenTooSoonReloadsOnce) {
  struct Road {
    const char* name;
    std::function<void(Family19Test&)> before;
  };
  const Road kRoads[] = {
      {"LampOff", [](Family19Test& t) {
         t.bottle();
         t.combBoth();
       }},
      {"DadSad", [](Family19Test& t) {
         t.lampOn();
         t.combBoth();
       }},
      {"GirlUncombed", [](Family19Test& t) {
         t.lampOn();
         t.bottle();
         t.combBetween("K1a", "K1b", 2.5f);
       }},
  };
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.name);
    game.loadScene("Family19");
    game.frames(1);
    family_test::ReloadWatch reload(*this);
    r.before(*this);
    photo();
    photo();  // the camera takes one photo
    game.advance(1.3f);
    EXPECT_TRUE(wrong().empty());
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 0.4));
    reload.expectOneWrongEffect();
    reload.expectOneReload();
  }
}

TEST_F(Family19Test, TheSecondChildCanBeCombedOnlyOnceTheCombHasLeftTheFirst) {
  // Rubbed on the girl, the comb combs the boy first: his flag starts set.
  combBetween("K2a", "K2b", 2.5f);
  EXPECT_TRUE(shown("Kid1Combed"));
  EXPECT_EQ(script().button2Timer, 0);
  combBetween("K2a", "K2b", 2.5f);
  EXPECT_FALSE(shown("Kid2Combed")) << "the comb never left the boy";
  // Over the combed boy and off him again, then the girl.
  combBetween("K1a", "K2a", 0.5f);
  EXPECT_FALSE(script().isKid1Touching);
  combBetween("K2a", "K2b", 2.5f);
  EXPECT_TRUE(shown("Kid2Combed"));
}

}  // namespace family19_test
