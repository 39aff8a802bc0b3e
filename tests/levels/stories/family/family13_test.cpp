// Family13 through its scene: the bin takes four crumbs and is emptied into
// the basket, the crumb under the sofa shows only with the sofa pushed left,
// the eighth crumb wins once; the teddy vacuumed up reloads the level once.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/reload_watch.h"
#include "levels/stories/family/family13.h"

namespace family13_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family13Test : public DragTest {
 protected:
  void SetUp() override { open("Family13"); }
  Family13& script() { return component<Family13>("Canvas/Level"); }
  // The vacuum held by its nozzle along the stops.
  void vacuum(std::initializer_list<std::string> stops) {
    lastPoint_ = at(Level + "Vacuum/Nozzle");
    press(Level + "Vacuum/Nozzle");
    for (const std::string& s : stops) moveTo(at(Level + s), 0.3f);
    release();
    game.advance(0.8f);
  }
  void emptyBin() {
    drag(Level + "Bin", Level + "Basket/basketTrig");
    game.advance(1.1f);
  }
  // The sofa pushed so that its x goes from 100 to x.
  void sofaTo(float x) {
    const engine::Vec2 from = at(Level + "Sofa"), away = at(Level + "SofaAway");
    drag(Level + "Sofa", from + (away - from) * ((100 - x) / 300));
  }
  // A point of the level's canvas on the screen, from two pictures that never move.
  engine::Vec2 screen(engine::Vec2 canvas) {
    const engine::Vec2 a = at(Level + "Basket"), b = at(Level + "Mom");
    const engine::Vec2 ca = anchored(Level + "Basket"), cb = anchored(Level + "Mom");
    return {a.x + (canvas.x - ca.x) * (b.x - a.x) / (cb.x - ca.x), a.y + (canvas.y - ca.y) * (b.y - a.y) / (cb.y - ca.y)};
  }
  // The nozzle along canvas points, clear of the crumbs on the way.
  void vacuumAlong(std::initializer_list<engine::Vec2> stops) {
    lastPoint_ = at(Level + "Vacuum/Nozzle");
    press(Level + "Vacuum/Nozzle");
    for (engine::Vec2 s : stops) moveTo(screen(s), 0.3f);
    release();
    game.advance(0.8f);
  }
  bool taken(const std::string& crumb) { return !component<engine::Collider2D>(Level + crumb).enabled(); }
};

TEST_F(Family13Test, EightCrumbsWinOnceTheLastWithTheBinFullAgain) {
  vacuum({"dirt1", "dirt2", "dirt3", "dirt4"});
  EXPECT_EQ(script().hazneCount, 4);
  EXPECT_EQ(sprite(Level + "Bin"), "bin_full");
  EXPECT_TRUE(dragEnabled(Level + "Bin"));
  emptyBin();
  EXPECT_EQ(script().hazneCount, 0);
  EXPECT_EQ(sprite(Level + "Bin"), "bin_empty");
  EXPECT_TRUE(script().isHazneEmpty) << "back on the vacuum";
  sofaTo(-200);
  vacuum({"dirt5", "dirt6", "dirt7", "dirt8"});
  EXPECT_EQ(script().count, 8);
  EXPECT_TRUE(script().over);
  EXPECT_TRUE(object(Level + "Happy").activeSelf());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family13Test, AFullBinTakesNeitherCrumbsNorTheTeddy) {
  vacuum({"dirt1", "dirt2", "dirt3", "dirt4"});
  vacuum({"dirt5", "toy"});
  EXPECT_FALSE(taken("dirt5"));
  EXPECT_FALSE(taken("toy"));
  EXPECT_FALSE(script().over);
  // Dragged off and let go short of the basket, the bin rides on the vacuum again.
  drag(Level + "Bin", Level + "SofaAway");
  game.frames(2);
  EXPECT_NEAR((world(Level + "Bin") - world(Level + "Vacuum") - script().hazneOffset).length(), 0, 0.5f);
}

TEST_F(Family13Test, TheCrumbUnderTheSofaCanBeTakenOnlyWithTheSofaLeftOfMinus93) {
  // Up the right edge, clear of the other crumbs, and across to the one under the sofa.
  const engine::Vec2 dirt1{250, -420}, dirt2{0, -300}, hidden{100, 220};
  vacuumAlong({{480, -744}, {480, 220}, hidden, {480, 220}});  // back off the sofa
  EXPECT_EQ(script().count, 0);
  sofaTo(-80);
  vacuumAlong({dirt1, {480, -420}, {480, 220}, hidden, {480, 220}});
  EXPECT_EQ(script().count, 1) << "only the first crumb";
  EXPECT_FALSE(script().isHiddenDirtCollected);
  sofaTo(-200);
  vacuumAlong({{480, -200}, {0, -200}, dirt2, hidden});
  EXPECT_EQ(script().count, 3);
  EXPECT_TRUE(script().isHiddenDirtCollected);
}

TEST_F(Family13Test, TheTeddyVacuumedUpReloadsOnceEvenWithACrumbAfterIt) {
  family_test::ReloadWatch reload(*this);
  vacuum({"toy", "dirt1"});
  EXPECT_TRUE(script().over);
  EXPECT_FALSE(taken("dirt1"));
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  reload.expectOneWrongEffect();
  reload.expectOneReload(2);
}

}  // namespace family13_test
