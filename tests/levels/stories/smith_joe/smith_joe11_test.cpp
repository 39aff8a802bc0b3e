// Smith rowed left past the knife bleeds once; his blood dropped into the sea
// sends the shark leaping onto the helicopter's moving skid, which wins once.
#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/raw_image.h"
#include "levels/drag_fixture.h"

namespace smith_joe11_test {

using level_test::DragTest;

// Rows and drags through the level in the order it needs: the blood is hidden until Smith has
// passed the knife, so bleed comes before bloodIntoTheSea. The outcome is read from which objects
// show, who is the shark's parent and how many copies of the two sounds are playing. The shark's
// swim is a tween named "shark", and its absence is the sign that the bait was taken.
class SmithJoe11Test : public DragTest {
 protected:
  void SetUp() override {
    cut = sound("smith_joe11_blood", 1);
    leap = sound("smith_joe11_jump", 1);
    open("SmithJoe11");
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Sets the position directly and keeps the height, so an exact x can be tried without a drag;
  // the frame after it lets the level notice.
  void rowTo(float x) {
    engine::Transform& t = object("Canvas/Level/Smith").transform();
    t.setAnchoredPosition({x, t.anchoredPosition().y});
    game.frames(1);
  }
  void bleed() { drag("Canvas/Level/Smith", "Canvas/Level/Knife"); }
  void bloodIntoTheSea() { drag("Canvas/Level/Blood", "Canvas/Level/bloodTrig"); }
  bool sharkSwims() { return engine::tween::TweenSystem::of(game.ctx()).isTweening("shark"); }
  std::shared_ptr<engine::AudioClip> cut, leap;
};

TEST_F(SmithJoe11Test, BloodInTheSeaSendsTheSharkOntoTheSkid) {
  EXPECT_FALSE(shown("Canvas/Level/Blood"));
  bleed();
  EXPECT_LT(object("Canvas/Level/Smith").transform().anchoredPosition().x, -266);
  EXPECT_TRUE(shown("Canvas/Level/Blood"));
  EXPECT_EQ(playing(cut), 1);
  game.advance(1);
  EXPECT_NEAR(object("Canvas/Level/Blood").transform().localScale().x, 1, 1e-3) << "grown from nothing";
  EXPECT_TRUE(sharkSwims());

  bloodIntoTheSea();
  EXPECT_FALSE(sharkSwims());
  EXPECT_FALSE(shown("Canvas/Level/Shark/SharkWater"));
  EXPECT_FALSE(dragEnabled("Canvas/Level/Blood"));
  EXPECT_FALSE(component<engine::Collider2D>("Canvas/Level/bloodTrig").enabled());
  EXPECT_EQ(playing(leap), 1);
  EXPECT_NEAR(object("Canvas/Level/Shark").transform().eulerAngles().z, 40, 0.01f);

  engine::GameObject& shark = object("Canvas/Level/Shark");
  engine::GameObject& leg = object("Canvas/Level/Copter/Leg");
  EXPECT_TRUE(runUntil([&] { return shark.parent() == &leg; }, 1.5));
  // It caught the skid where the skid was, though the helicopter bobs.
  engine::Vec3 gap = shark.transform().position() - leg.transform().position();
  EXPECT_LT(gap.length(), 5);
  game.advance(1);
  EXPECT_LT((shark.transform().position() - leg.transform().position() - gap).length(), 0.01f) << "it holds on";
  EXPECT_TRUE(wrong().empty()) << "the level has no fail";
  expectPassesOnce();
}

TEST_F(SmithJoe11Test, AfterTheBiteTheBloodDroppedAgainAddsNothing) {
  bleed();
  bloodIntoTheSea();
  // Longer than the 1 s leap sound, so a copy heard at the end could only come from a second leap.
  game.advance(1.2f);
  bloodIntoTheSea();
  rowTo(200);
  rowTo(-300);
  EXPECT_EQ(playing(leap), 0) << "the first leap is over and none came again";
  expectPassesOnce();
}

TEST_F(SmithJoe11Test, SmithBleedsOnlyLeftOfTheKnifesEdgeAndOnce) {
  struct Case {
    float x;
    bool bleeds;
  };
  // The edge itself does not cut: -266 leaves him whole and -266.5 draws blood.
  for (Case c : {Case{0, false}, Case{-266, false}, Case{-266.5f, true}, Case{-360, true}}) {
    SCOPED_TRACE(c.x);
    // Each row needs a fresh scene, since blood once shown stays and would spoil the next row.
    game.loadScene("SmithJoe11");
    game.frames(1);
    game.advance(1.5f);  // the last case's sound has ended
    rowTo(c.x);
    EXPECT_EQ(shown("Canvas/Level/Blood"), c.bleeds);
    EXPECT_EQ(playing(cut), c.bleeds ? 1 : 0);
  }
  // Shown once, it stays, and rowing off and back cuts him no more.
  game.advance(1.5f);
  rowTo(100);
  rowTo(-300);
  EXPECT_TRUE(shown("Canvas/Level/Blood"));
  EXPECT_EQ(playing(cut), 0);
}

TEST_F(SmithJoe11Test, BloodDroppedOutOfTheSeaLeavesTheSharkSwimming) {
  bleed();
  // A drop on the helicopter is a miss: it must neither end the swim nor use up the blood, which
  // the later drop in the sea relies on.
  drag("Canvas/Level/Blood", "Canvas/Level/Copter");
  game.advance(2);
  EXPECT_TRUE(sharkSwims());
  EXPECT_TRUE(shown("Canvas/Level/Shark/SharkWater"));
  EXPECT_EQ(playing(leap), 0);
  EXPECT_EQ(passes(), 0);
  bloodIntoTheSea();
  EXPECT_FALSE(sharkSwims()) << "the sea still takes it";
}

TEST_F(SmithJoe11Test, TheSeaScrollsAtTheScenesSpeed) {
  auto& sea = component<engine::RawImage>("Canvas/Level/Sea");
  float x0 = sea.uvRect().x;
  game.advance(2);
  // Measured from x0, so the starting offset does not matter: 0.2 in 2 s is 0.1 a second.
  EXPECT_NEAR(sea.uvRect().x - x0, 0.2f, 0.01f);
}

}  // namespace smith_joe11_test
