// Level209 through its scene: the box taken away, the donut dragged to the
// sad face makes it happy and the level passes 1.5 s later. The box only
// covers the donut; the script asks nothing of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/main/2xx/level209.h"
#include "levels/drag_fixture.h"
#include "levels/main/shared/drops.h"

namespace level209_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Donut = L + "Donut", Face = L + "Face", Lid = L + "Lid";

class Level209Test : public DragTest {
 protected:
  std::shared_ptr<engine::AudioClip> open_;
  void openWithSounds() {
    open_ = sound("level209_open", 10);
    open("Fitness309");
  }
  bool happy() { return object(L + "Face/Happy").activeSelf() && !object(L + "Face/Sad").activeSelf(); }
};

enum class Way { DragUncovered, DragCovered, PutUnderTheLid };

struct DonutCase {
  const char* name;
  bool tapLid;
  Way way;
  bool wins;
};

class Level209Donut : public Level209Test, public ::testing::WithParamInterface<DonutCase> {};

TEST_P(Level209Donut, TheDonutAtTheFaceCheersItUp) {
  const DonutCase& c = GetParam();
  openWithSounds();
  engine::Vec3 home = world(Donut);
  engine::Vec2 spot = at(Donut);
  if (c.tapLid) {
    tap(Lid);
    game.frames(1);
    EXPECT_FALSE(object(Lid).activeSelf());
    EXPECT_EQ(playing(open_), 1);
  }
  if (c.way == Way::PutUnderTheLid) {
    LevelDrops::PutAt(object(Donut).transform(), world(Face).xy());
    game.frames(2);
  } else {
    // The finger goes down where the donut is; the box takes it while shut.
    EXPECT_EQ(slideUntil(Donut, Face, [&] { return happy(); }), c.wins);
  }
  EXPECT_EQ(happy(), c.wins);
  EXPECT_EQ(object(Donut).activeSelf(), !c.wins);
  EXPECT_EQ(object(Lid).activeSelf(), !c.tapLid);
  if (!c.wins) {
    game.advance(3);
    EXPECT_NEAR(world(Donut).y, home.y, 0.5f);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // Where the donut was there is nothing left to drag.
  game.input().drag({spot, at(Face)}, 0.3f);
  if (object(Lid).activeSelf()) tap(Lid);
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level209Donut,
                         ::testing::Values(DonutCase{"BoxOpenedThenDragged", true, Way::DragUncovered, true},
                                           DonutCase{"DraggedThroughTheShutBox", false, Way::DragCovered, false},
                                           DonutCase{"ThereWhileTheBoxIsShut", false, Way::PutUnderTheLid, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level209_test
