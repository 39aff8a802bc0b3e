// Family7 through its scene: the boy helped off the chair first lets it be
// taken away and wins once; the chair pulled from under him makes him fall,
// with one wrong effect and one reload.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/family/reload_watch.h"
#include "levels/stories/family/family7.h"

namespace family7_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family7Test : public DragTest {
 public:
  void SetUp() override { open("Family7"); }
  Family7& script() { return component<Family7>("Canvas/Level"); }
  void boyBy(engine::Vec2 canvas) { drag(Level + "Boy", at(Level + "Boy") + toScreen(canvas)); }
  void chairAway() { drag(Level + "Chair", Level + "ChairAway"); }
  // A canvas offset as a screen offset (y down on the screen).
  engine::Vec2 toScreen(engine::Vec2 canvas) {
    const engine::Vec2 a = at(Level + "Spot"), b = at(Level + "ChairAway");
    const engine::Vec2 ca = anchored(Level + "Spot"), cb = anchored(Level + "ChairAway");
    return {canvas.x * (b.x - a.x) / (cb.x - ca.x), canvas.y * (b.y - a.y) / (cb.y - ca.y)};
  }
};

TEST_F(Family7Test, TheBoyOffFirstThenTheChairAwayWinsOnce) {
  drag(Level + "Boy", Level + "Spot");
  chairAway();
  EXPECT_TRUE(script().over);
  EXPECT_FALSE(dragEnabled(Level + "Boy"));
  EXPECT_TRUE(object(Level + "Faces2").activeSelf());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.2));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  chairAway();  // again after the win
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family7Test, TheChairPulledWhileTheBoyIsStillOnItMakesHimFallWithOneReload) {
  struct Road {
    const char* name;
    std::function<void(Family7Test&)> before;
  };
  const Road kRoads[] = {
      {"ChairFirst", [](Family7Test&) {}},
      {"BoyMovedAndBack", [](Family7Test& t) {
         t.boyBy({60, 0});
         t.boyBy({-57, 0});  // within five units of his start again
       }},
      {"ANudgeOfFourUnits", [](Family7Test& t) { t.boyBy({4, 0}); }},
  };
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.name);
    game.loadScene("Family7");
    game.frames(1);
    family_test::ReloadWatch reload(*this);
    r.before(*this);
    chairAway();
    ASSERT_TRUE(script().over);
    EXPECT_FALSE(dragEnabled(Level + "Boy"));
    chairAway();  // a second wrong move while he falls
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1.5));
    EXPECT_TRUE(object(Level + "Boy/Dizzy").activeSelf());
    EXPECT_NEAR(object(Level + "Boy").transform().localEulerAngles().z, 90, 0.5f);
    reload.expectOneWrongEffect();
    reload.expectOneReload(3);
  }
}

}  // namespace family7_test
